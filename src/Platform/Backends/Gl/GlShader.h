#pragma once
#include <string>
#include <string_view>

namespace Platform {

// Shader programs whose bodies are written in the common subset of GLSL 3.30 core and GLSL ES 3.00
// (WebGL2), so one source serves the desktop and the browser; the `#version` line comes from the
// context at run time.
class GlShader {
public:
    // The lines that open every shader for the current context.
    static std::string Prefix();
    // A linked program (a GL name), or 0 with the compiler's or linker's log in `error`.
    static unsigned Build(std::string_view vertexBody, std::string_view fragmentBody, std::string* error);
};

}  // namespace Platform
