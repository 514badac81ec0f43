#include "Platform/Backends/Gl/GlVideoBackend.h"

#include <GL/glew.h>
#include <GLFW/glfw3.h>

#include "Platform/Backends/Gl/GlPalette.h"
#include "Platform/Backends/Gl/GlRenderer.h"
#include "Platform/Backends/Gl/GlShader.h"
#include "Platform/Backends/Gl/PngFile.h"
#include "Platform/Backends/Gl/ReferenceScreen.h"
#include "Platform/Camera.h"
#include "Platform/Input.h"
#include "Platform/Log.h"
#include "Platform/Rendering/RenderList.h"
#include "Platform/Rendering/ScreenBackground.h"
#include "Platform/Services.h"
#include "Platform/UI/UiFrame.h"
#include "Platform/World.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#include <malloc.h>
#endif

namespace Platform {

namespace {
// GLFW is process-wide: one window at a time, and its errors arrive through a global callback.
bool windowOpen = false;
std::string lastGlfwError;

void OnGlfwError(int code, const char* description) {
    lastGlfwError = description ? description : "unknown GLFW error";
    // An empty clipboard is reported as an error but is an ordinary answer.
    if (windowOpen && code != GLFW_FORMAT_UNAVAILABLE) Log::Warning("GLFW: " + lastGlfwError);
}

bool Fail(std::string* error, const std::string& message) {
    if (error) *error = message;
    return false;
}

const char* GlString(GLenum name) {
    const GLubyte* text = glGetString(name);
    return text ? reinterpret_cast<const char*>(text) : "?";
}

// One triangle that covers the screen, made from the vertex index so no vertex buffer is needed.
constexpr const char* BackgroundVertex = R"(
out float vHeight;
void main() {
    vec2 corner = vec2(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0);
    vHeight = corner.y * 0.5 + 0.5;
    gl_Position = vec4(corner, 0.0, 1.0);
}
)";

constexpr const char* BackgroundFragment = R"(
in float vHeight;
uniform vec4 topColor;
uniform vec4 bottomColor;
layout(location = 0) out vec4 fragColor;
void main() {
    fragColor = mix(bottomColor, topColor, clamp(vHeight, 0.0, 1.0));
}
)";

// Mesa keeps some of what it allocates while it makes a context until the process ends, and unloads
// its driver before the leak report, so no suppression can name the culprit. What the driver
// allocates while the window opens is therefore not counted as leaked; everything after is.
struct DriverSetUp {
#ifdef __SANITIZE_ADDRESS__
    DriverSetUp() { __lsan_disable(); }
    ~DriverSetUp() { __lsan_enable(); }
    DriverSetUp(const DriverSetUp&) = delete;
    DriverSetUp& operator=(const DriverSetUp&) = delete;
#endif
};

// Mesa's software rasteriser bins each frame's triangles into megabytes of fresh heap blocks and
// frees them when the frame is drawn. glibc would hand the top of its heap back to the system
// after every frame and take it again on the next, at the price of a page fault per 4 KiB: more
// than a third of a frame's time. Keeping up to 64 MiB of freed heap, and serving blocks that
// large from the heap rather than from maps of their own, makes a frame reuse the last one's.
void KeepFreedHeapForTheNextFrame() {
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    mallopt(M_TOP_PAD, 16 << 20);
#endif
}

GlVideoBackend* Self(GLFWwindow* window) { return static_cast<GlVideoBackend*>(glfwGetWindowUserPointer(window)); }
}  // namespace

std::unique_ptr<GlVideoBackend> GlVideoBackend::Create(int width, int height, std::string* error) {
    if (windowOpen) {
        Fail(error, "GlVideoBackend: a window is already open");
        return nullptr;
    }
    std::unique_ptr<GlVideoBackend> backend(new GlVideoBackend());
    if (!backend->Open(width, height, error)) return nullptr;
    return backend;
}

bool GlVideoBackend::Open(int width, int height, std::string* error) {
    const bool fitScreen = width == 0 && height == 0;
    if (!fitScreen && (width <= 0 || height <= 0))
        return Fail(error, "GlVideoBackend: window size " + std::to_string(width) + "x" + std::to_string(height) +
                               " is not positive");
    [[maybe_unused]] const DriverSetUp driverSetUp;
    KeepFreedHeapForTheNextFrame();
    lastGlfwError.clear();
    glfwSetErrorCallback(OnGlfwError);
    if (!glfwInit()) return Fail(error, "GlVideoBackend: no display (" + lastGlfwError + ")");
    glfwReady = true;
    if (fitScreen) {
        // The largest portrait window the primary screen's free area holds; the old fixed size
        // where the screen says nothing of itself.
        int areaWidth = 0, areaHeight = 0;
#ifndef __EMSCRIPTEN__  // the browser's GLFW knows no work area; the page sizes its canvas itself
        int x = 0, y = 0;
        if (GLFWmonitor* monitor = glfwGetPrimaryMonitor())
            glfwGetMonitorWorkarea(monitor, &x, &y, &areaWidth, &areaHeight);
#endif
        const ReferenceScreen::Size size = areaWidth > 0 && areaHeight > 0
                                               ? ReferenceScreen::PortraitWindow(areaWidth, areaHeight)
                                               : ReferenceScreen::Size{540, 960};
        width = size.width;
        height = size.height;
    }

    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);  // macOS makes 3.3 contexts only when asked so
    glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
    window = glfwCreateWindow(width, height, "Hexhold", nullptr, nullptr);
    if (!window) return Fail(error, "GlVideoBackend: no OpenGL 3.3 core context (" + lastGlfwError + ")");
    glfwMakeContextCurrent(window);

    glewExperimental = GL_TRUE;  // core contexts do not list their extensions the old way GLEW expects
    const GLenum glewStatus = glewInit();
    if (glewStatus != GLEW_OK)
        return Fail(error, std::string("GlVideoBackend: GLEW failed: ") +
                               reinterpret_cast<const char*>(glewGetErrorString(glewStatus)));
    while (glGetError() != GL_NO_ERROR) {}  // glewInit leaves GL_INVALID_ENUM behind on core contexts
    glfwSwapInterval(1);

    std::string shaderError;
    backgroundProgram = GlShader::Build(BackgroundVertex, BackgroundFragment, &shaderError);
    if (backgroundProgram) {
        topColorLocation = glGetUniformLocation(backgroundProgram, "topColor");
        bottomColorLocation = glGetUniformLocation(backgroundProgram, "bottomColor");
    } else {
        Log::Error("GlVideoBackend: background shader failed, clearing instead: " + shaderError);
    }
    glGenVertexArrays(1, &emptyVertexArray);  // core profile draws only with a vertex array bound

    // The scene's shaders are built here, inside the driver's set-up, and drawn once (WarmUp) so
    // that llvmpipe makes their machine code now too.
    renderer = std::make_unique<GlRenderer>();
    if (renderer->Init(&shaderError)) {
        renderer->WarmUp();
    } else {
        Log::Error("GlVideoBackend: the scene's shaders failed, drawing the background only: " + shaderError);
        renderer.reset();
    }

    glfwSetWindowUserPointer(window, this);
    glfwSetMouseButtonCallback(window, OnMouseButton);
    glfwSetCursorPosCallback(window, OnCursorPos);
    glfwSetKeyCallback(window, OnKey);
    glfwSetWindowFocusCallback(window, OnFocus);

    GLFWwindow* w = window;
    Clipboard::SetBackend([w](const std::string& text) { glfwSetClipboardString(w, text.c_str()); },
                          [w]() {
                              const char* text = glfwGetClipboardString(w);
                              return text ? std::string(text) : std::string();
                          });
    // llvmpipe builds a program's machine code at its first draw; drawing once here keeps that
    // inside the driver's set-up (see DriverSetUp) and keeps the first shown frame from stalling.
    DrawFrame();
    windowOpen = true;
    Log::Info(std::string("Window: OpenGL ") + GlString(GL_VERSION) + " on " + GlString(GL_RENDERER));
    return true;
}

GlVideoBackend::~GlVideoBackend() {
    if (window) {
        if (windowOpen) Clipboard::SetBackend(nullptr, nullptr);
        glfwMakeContextCurrent(window);
        renderer.reset();
        if (backgroundProgram) glDeleteProgram(backgroundProgram);
        if (emptyVertexArray) glDeleteVertexArrays(1, &emptyVertexArray);
        glfwDestroyWindow(window);
    }
    windowOpen = false;
    if (glfwReady) glfwTerminate();
}

bool GlVideoBackend::PollEvents() {
    glfwPollEvents();
    return !glfwWindowShouldClose(window);
}

void GlVideoBackend::DrawFrame() {
    int width = 0, height = 0;
    glfwGetFramebufferSize(window, &width, &height);
    if (width <= 0 || height <= 0) return;  // minimised
    lastStats = RenderStats{};
    lastStats.frame = ++framesDrawn;
    RenderList* list = RenderList::FindCurrent();
    Color top = GlPalette::BackgroundTop, bottom = GlPalette::BackgroundBottom;
    if (list != nullptr && list->Count(RenderKind::Background) > 0) {
        const auto* background = static_cast<const ScreenBackground*>(list->Of(RenderKind::Background).front());
        top = background->top;
        bottom = background->bottom;
    }

    // The background fills the whole window, letterbox bars included; the colour is cleared only
    // when there is no background to draw over all of it. The stencil, unused, is cleared with the
    // depth all the same: the software rasteriser keeps them in one word per pixel and clears a
    // whole word with a fill, where depth alone costs a read and a write.
    glViewport(0, 0, width, height);
    glClearColor(top.r, top.g, top.b, 1.0f);
    glClear((backgroundProgram ? 0 : GL_COLOR_BUFFER_BIT) | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (backgroundProgram) {
        glUseProgram(backgroundProgram);
        glUniform4f(topColorLocation, top.r, top.g, top.b, 1.0f);
        glUniform4f(bottomColorLocation, bottom.r, bottom.g, bottom.b, 1.0f);
        glBindVertexArray(emptyVertexArray);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glBindVertexArray(0);
        glUseProgram(0);
        ++lastStats.drawCalls;
    }

    if (renderer && list != nullptr) {
        if (const Camera* camera = Camera::main())
            renderer->Render(*list, *camera, ReferenceScreen::Fit(width, height), World::Current().GetClock().time,
                             lastStats);
    }
    if (renderer && World::HasCurrent()) {
        const UiFrame ui = UiFrame::Build();
        if (!ui.items.empty())
            renderer->RenderInterface(ui, RenderList::Current(), ReferenceScreen::Fit(width, height), lastStats);
    }
    if (list != nullptr) list->stats = lastStats;
}

void GlVideoBackend::Present() {
    DrawFrame();
    glfwSwapBuffers(window);
}

bool GlVideoBackend::SaveScreenshot(const std::string& path) {
    int width = 0, height = 0;
    glfwGetFramebufferSize(window, &width, &height);
    if (width <= 0 || height <= 0) {
        Log::Error("GlVideoBackend: no screenshot to '" + path + "': the window has no pixels");
        return false;
    }
    // After a swap the back buffer is undefined and the front buffer is not readable everywhere
    // (compositors), so the last frame is drawn again, unchanged, and read before it is shown.
    DrawFrame();
    PngImage image;
    image.width = width;
    image.height = height;
    std::vector<unsigned char> bottomUp(std::size_t(width) * std::size_t(height) * 4);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    if (const GLenum status = glGetError(); status != GL_NO_ERROR) {
        Log::Error("GlVideoBackend: reading the frame for '" + path + "' failed with GL error " +
                   std::to_string(status));
        return false;
    }
    const std::size_t rowBytes = std::size_t(width) * 4;
    image.rgba.resize(bottomUp.size());
    for (int row = 0; row < height; ++row) {
        const unsigned char* from = bottomUp.data() + std::size_t(height - 1 - row) * rowBytes;
        std::copy(from, from + rowBytes, image.rgba.data() + std::size_t(row) * rowBytes);
    }
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;  // a window is opaque
    std::string error;
    if (!PngFile::Write(path, image, &error)) {
        Log::Error("GlVideoBackend: screenshot failed: " + error);
        return false;
    }
    return true;
}

double GlVideoBackend::Now() const { return glfwGetTime(); }

Vector2 GlVideoBackend::CursorOnReferenceScreen() const {
    double x = 0.0, y = 0.0;
    int width = 0, height = 0;
    glfwGetCursorPos(window, &x, &y);
    glfwGetWindowSize(window, &width, &height);
    return ReferenceScreen::FromWindow(x, y, width, height);
}

void GlVideoBackend::ReleasePointer() {
    if (!pointerDown) return;
    pointerDown = false;
    Input::FeedPointerUp(lastPointer);
}

void GlVideoBackend::OnMouseButton(GLFWwindow* window, int button, int action, int) {
    GlVideoBackend* self = Self(window);
    if (!self || button != GLFW_MOUSE_BUTTON_LEFT) return;
    const Vector2 position = self->CursorOnReferenceScreen();
    if (action == GLFW_PRESS) {
        // A press in a letterbox bar touches nothing the game shows.
        if (self->pointerDown || !ReferenceScreen::Contains(position)) return;
        self->pointerDown = true;
        self->lastPointer = position;
        Input::FeedPointerDown(position);
    } else if (action == GLFW_RELEASE && self->pointerDown) {
        self->lastPointer = position;
        self->ReleasePointer();
    }
}

void GlVideoBackend::OnCursorPos(GLFWwindow* window, double x, double y) {
    GlVideoBackend* self = Self(window);
    if (!self || !self->pointerDown) return;
    int width = 0, height = 0;
    glfwGetWindowSize(window, &width, &height);
    self->lastPointer = ReferenceScreen::FromWindow(x, y, width, height);
    Input::FeedPointerMove(self->lastPointer);
}

void GlVideoBackend::OnKey(GLFWwindow* window, int key, int, int action, int) {
    if (action != GLFW_PRESS) return;
    if (key == GLFW_KEY_SPACE) {
        Input::FeedKeyDown(KeyCode::Space);
    } else if (key == GLFW_KEY_F12) {
        Input::FeedKeyDown(KeyCode::F12);
    } else if (key == GLFW_KEY_ESCAPE) {
        Input::FeedKeyDown(KeyCode::Escape);
        glfwSetWindowShouldClose(window, GLFW_TRUE);
    }
}

void GlVideoBackend::OnFocus(GLFWwindow* window, int focused) {
    // A window that loses focus mid-drag may never hear the release; end the touch instead.
    GlVideoBackend* self = Self(window);
    if (self && !focused) self->ReleasePointer();
}

}  // namespace Platform
