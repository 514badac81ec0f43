#pragma once
#include <memory>
#include <string>

#include "Platform/Backend.h"
#include "Platform/Math.h"
#include "Platform/Rendering/RenderStats.h"

struct GLFWwindow;

namespace Platform {

class GlRenderer;

// A GLFW window with an OpenGL 3.3 core context. Each frame it paints the background and draws the
// current world's render list through the main camera into the letterboxed reference screen, then
// shows it; it feeds Input with the mouse (as the first finger, in reference-screen pixels) and
// the keyboard.
class GlVideoBackend final : public VideoBackend {
public:
    // nullptr, with the reason in `error`, when there is no display or no 3.3 core context.
    // 0 x 0 opens the largest portrait window the primary screen holds.
    static std::unique_ptr<GlVideoBackend> Create(int width, int height, std::string* error);
    ~GlVideoBackend() override;
    GlVideoBackend(const GlVideoBackend&) = delete;
    GlVideoBackend& operator=(const GlVideoBackend&) = delete;

    bool PollEvents() override;
    void Present() override;
    bool SaveScreenshot(const std::string& path) override;
    bool IsHeadless() const override { return false; }
    double Now() const override;

    // What the last drawn frame took (also copied into the world's RenderList).
    const RenderStats& LastFrameStats() const { return lastStats; }

private:
    GlVideoBackend() = default;
    bool Open(int width, int height, std::string* error);
    void DrawFrame();
    void ReleasePointer();
    Vector2 CursorOnReferenceScreen() const;

    static void OnMouseButton(GLFWwindow* window, int button, int action, int mods);
    static void OnCursorPos(GLFWwindow* window, double x, double y);
    static void OnKey(GLFWwindow* window, int key, int scancode, int action, int mods);
    static void OnFocus(GLFWwindow* window, int focused);

    GLFWwindow* window = nullptr;
    std::unique_ptr<GlRenderer> renderer;
    RenderStats lastStats;
    int framesDrawn = 0;
    bool glfwReady = false;
    unsigned backgroundProgram = 0;
    unsigned emptyVertexArray = 0;
    int topColorLocation = -1;
    int bottomColorLocation = -1;
    bool pointerDown = false;
    Vector2 lastPointer{0.0f};
};

}  // namespace Platform
