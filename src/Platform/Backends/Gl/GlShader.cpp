/*
 * Builds a GL program from two shader bodies that carry no #version line. Build asks Prefix for
 * the opening lines that suit the current context, compiles each body behind them and links the
 * two stages. On a failure it returns 0, having deleted the objects it made, so the caller has
 * nothing to free.
 */
#include "Platform/Backends/Gl/GlShader.h"

#include <GL/glew.h>

#include <cstring>

namespace Platform {

namespace {
// GL's length counts the terminating null, so the text is sized to hold it, and the trailing nulls
// and newlines are then trimmed. No log gives an empty string.
std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    std::string text(std::size_t(length > 0 ? length : 0), '\0');
    if (length > 0) {
        if (isProgram)
            glGetProgramInfoLog(object, length, nullptr, text.data());
        else
            glGetShaderInfoLog(object, length, nullptr, text.data());
    }
    while (!text.empty() && (text.back() == '\0' || text.back() == '\n')) text.pop_back();
    return text;
}

GLuint Compile(GLenum stage, const std::string& prefix, std::string_view body, std::string* error) {
    const GLuint shader = glCreateShader(stage);
    // The lengths are passed because a string_view need not end in a null. GLSL wants #version
    // first, hence the prefix before the body.
    const char* parts[] = {prefix.c_str(), body.data()};
    const GLint lengths[] = {GLint(prefix.size()), GLint(body.size())};
    glShaderSource(shader, 2, parts, lengths);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    if (error)
        *error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + InfoLog(shader, false);
    glDeleteShader(shader);
    return 0;
}
}  // namespace

std::string GlShader::Prefix() {
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // ES fragment shaders have no default precision for floats, so the ES prefix must set one.
    if (version && std::strstr(version, "OpenGL ES")) return "#version 300 es\nprecision highp float;\n";
    return "#version 330 core\n";
}

unsigned GlShader::Build(std::string_view vertexBody, std::string_view fragmentBody, std::string* error) {
    const std::string prefix = Prefix();
    const GLuint vertex = Compile(GL_VERTEX_SHADER, prefix, vertexBody, error);
    if (!vertex) return 0;
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, prefix, fragmentBody, error);
    if (!fragment) {
        glDeleteShader(vertex);
        return 0;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Detached so that deleting the stages frees them now rather than with the program.
    glDetachShader(program, vertex);
    glDetachShader(program, fragment);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok == GL_TRUE) return program;
    // The log has to be read before the program is deleted.
    if (error) *error = "link: " + InfoLog(program, true);
    glDeleteProgram(program);
    return 0;
}

}  // namespace Platform
