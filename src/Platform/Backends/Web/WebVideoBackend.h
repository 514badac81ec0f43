#pragma once
#include <functional>
#include <memory>
#include <string>

#include "Platform/Backend.h"
#include "Platform/Math.h"
#include "Platform/UI/Rect.h"

namespace Platform {

class GlVideoBackend;

// The game on a browser page: the desktop window's GL drawing and mouse on the page's canvas
// (WebGL2 through emscripten's GLFW), plus what a phone browser needs. The canvas's pixels follow
// its size on the page times the device pixel ratio. Touches arrive through the page's touch
// events instead of GLFW's, which turn them into a stale mouse and deliver a tap twice: the first
// finger plays, as on a phone, and the number of fingers down is fed too (testers' gestures). The
// safe area comes from the page's env(safe-area-inset-*); haptics go to navigator.vibrate. The
// frames run on the page's animation frames.
class WebVideoBackend final : public VideoBackend {
public:
    static std::unique_ptr<WebVideoBackend> Create(int width, int height, std::string* error);
    ~WebVideoBackend() override;
    WebVideoBackend(const WebVideoBackend&) = delete;
    WebVideoBackend& operator=(const WebVideoBackend&) = delete;

    bool PollEvents() override;
    void Present() override;
    bool SaveScreenshot(const std::string& path) override;
    bool IsHeadless() const override { return false; }
    double Now() const override;
    void RunFrames(const std::function<bool()>& frame) override;

    // A touch of the page, in canvas pixels (origin top-left).
    void OnTouch(int phase, long identifier, double x, double y);

private:
    WebVideoBackend() = default;
    void FitCanvas();
    void FollowSafeArea();

    std::unique_ptr<GlVideoBackend> gl;
    std::function<bool()> frame;
    int canvasWidth = 0, canvasHeight = 0;
    bool touching = false;
    long finger = 0;
    Vector2 lastTouch{0.0f};
};

}  // namespace Platform
