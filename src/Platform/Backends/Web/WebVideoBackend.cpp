#include "Platform/Backends/Web/WebVideoBackend.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <map>
#include <utility>

#include "Platform/Backends/Gl/GlVideoBackend.h"
#include "Platform/Backends/Gl/ReferenceScreen.h"
#include "Platform/Input.h"
#include "Platform/Log.h"
#include "Platform/Services.h"
#include "Platform/UI/Screen.h"
#include "Platform/World.h"

namespace {

constexpr const char* Canvas = "#canvas";

// GLFW listens to the canvas's touches as if they were the mouse: it keeps the position of the
// previous touch and reports a tap both as a touch and as the mouse events the browser makes of it.
// JavaScript inside: the C++ layout would break it (=== into == =).
// clang-format off
EM_JS(void, hexhold_remove_glfw_touch_listeners, (), {
    var canvas = Module['canvas'];
    canvas.removeEventListener('touchmove', GLFW.onMousemove, true);
    canvas.removeEventListener('touchstart', GLFW.onMouseButtonDown, true);
    canvas.removeEventListener('touchcancel', GLFW.onMouseButtonUp, true);
    canvas.removeEventListener('touchend', GLFW.onMouseButtonUp, true);
});
// clang-format on

// The canvas's pixels, and GLFW's idea of the window's size with them. Not glfwSetWindowSize: it
// takes a size equal to the screen's for a request to go fullscreen, which a page may not make
// outside a gesture. The page's style keeps the canvas's size on the page.
// JavaScript inside: the C++ layout would break it (=== into == =).
// clang-format off
EM_JS(void, hexhold_size_canvas, (int width, int height), {
    Browser.setCanvasSize(width, height);
    if (GLFW.active) {
        GLFW.active.width = width;
        GLFW.active.height = height;
    }
});
// clang-format on

// The page's safe-area insets in CSS pixels, read off an element whose padding is
// env(safe-area-inset-*) (index.html): env() has no script interface of its own.
// JavaScript inside: the C++ layout would break it (=== into == =).
// clang-format off
EM_JS(void, hexhold_safe_area_insets, (float* top, float* right, float* bottom, float* left), {
    var probe = document.getElementById('safe-area');
    var style = probe ? getComputedStyle(probe) : null;
    var px = function(value) { var n = parseFloat(value); return isFinite(n) ? n : 0; };
    HEAPF32[top >> 2] = style ? px(style.paddingTop) : 0;
    HEAPF32[right >> 2] = style ? px(style.paddingRight) : 0;
    HEAPF32[bottom >> 2] = style ? px(style.paddingBottom) : 0;
    HEAPF32[left >> 2] = style ? px(style.paddingLeft) : 0;
});
// clang-format on

// Browsers refuse to vibrate before the page was first touched, and say so on the console; a
// desktop's may throw instead. A phone without a vibrator just does nothing.
// JavaScript inside: the C++ layout would break it (=== into == =).
// clang-format off
EM_JS(void, hexhold_vibrate, (const char* pattern), {
    if (!navigator.vibrate) return;
    if (navigator.userActivation && !navigator.userActivation.hasBeenActive) return;
    try {
        navigator.vibrate(JSON.parse(UTF8ToString(pattern)));
    } catch (error) {
        // no haptics here
    }
});
// clang-format on

// Each preset as a vibration pattern (milliseconds on, off, on…): a phone's vibrator has no
// sharpness, so the impacts differ in length and the outcomes in rhythm.
const char* VibrationOf(const std::string& preset) {
    static const std::map<std::string, const char*> patterns = {
        {"LightImpact", "[10]"},    {"MediumImpact", "[20]"},        {"HeavyImpact", "[40]"},
        {"Success", "[15,60,15]"},  {"Failure", "[40,60,40,60,40]"}, {"LevelUp", "[20,40,20,40,60]"},
        {"TowerPlacement", "[15]"},
    };
    const auto it = patterns.find(preset);
    return it == patterns.end() ? nullptr : it->second;
}

enum TouchKind { TouchStart, TouchMove, TouchEnd, TouchCancel };

template <int Kind>
EM_BOOL OnPageTouch(int, const EmscriptenTouchEvent* event, void* user) {
    auto* self = static_cast<Platform::WebVideoBackend*>(user);
    double cssWidth = 0.0, cssHeight = 0.0;
    emscripten_get_element_css_size(Canvas, &cssWidth, &cssHeight);
    int width = 0, height = 0;
    emscripten_get_canvas_element_size(Canvas, &width, &height);
    const double sx = cssWidth > 0.0 ? width / cssWidth : 1.0, sy = cssHeight > 0.0 ? height / cssHeight : 1.0;
    int changed = 0;
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        if (!touch.isChanged) continue;
        ++changed;
        self->OnTouch(Kind, touch.identifier, double(touch.targetX) * sx, double(touch.targetY) * sy);
    }
    // The list holds the fingers on the screen and, at an end, those just lifted.
    const bool lifted = Kind == TouchEnd || Kind == TouchCancel;
    Platform::Input::FeedFingers(event->numTouches - (lifted ? changed : 0));
    return EM_TRUE;  // handled: the page neither scrolls, zooms nor makes mouse events of it
}

}  // namespace

namespace Platform {

std::unique_ptr<WebVideoBackend> WebVideoBackend::Create(int width, int height, std::string* error) {
    std::unique_ptr<WebVideoBackend> backend(new WebVideoBackend());
    backend->gl = GlVideoBackend::Create(width, height, error);
    if (!backend->gl) return nullptr;
    hexhold_remove_glfw_touch_listeners();
    WebVideoBackend* self = backend.get();
    emscripten_set_touchstart_callback(Canvas, self, EM_TRUE, OnPageTouch<TouchStart>);
    emscripten_set_touchmove_callback(Canvas, self, EM_TRUE, OnPageTouch<TouchMove>);
    emscripten_set_touchend_callback(Canvas, self, EM_TRUE, OnPageTouch<TouchEnd>);
    emscripten_set_touchcancel_callback(Canvas, self, EM_TRUE, OnPageTouch<TouchCancel>);
    Haptics::SetDevice([](const std::string& preset) {
        if (const char* pattern = VibrationOf(preset)) hexhold_vibrate(pattern);
    });
    backend->FitCanvas();
    return backend;
}

WebVideoBackend::~WebVideoBackend() {
    Haptics::SetDevice(nullptr);
    emscripten_set_touchstart_callback(Canvas, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchmove_callback(Canvas, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchend_callback(Canvas, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchcancel_callback(Canvas, nullptr, EM_TRUE, nullptr);
}

void WebVideoBackend::FitCanvas() {
    double cssWidth = 0.0, cssHeight = 0.0;
    emscripten_get_element_css_size(Canvas, &cssWidth, &cssHeight);
    const double ratio = emscripten_get_device_pixel_ratio();
    const int width = int(std::lround(cssWidth * ratio)), height = int(std::lround(cssHeight * ratio));
    if (width <= 0 || height <= 0 || (width == canvasWidth && height == canvasHeight)) return;
    canvasWidth = width;
    canvasHeight = height;
    hexhold_size_canvas(width, height);
}

void WebVideoBackend::FollowSafeArea() {
    if (!World::HasCurrent()) return;
    float top = 0.0f, right = 0.0f, bottom = 0.0f, left = 0.0f;
    hexhold_safe_area_insets(&top, &right, &bottom, &left);
    const float ratio = float(emscripten_get_device_pixel_ratio());
    const Rect area = ReferenceScreen::SafeArea(canvasWidth, canvasHeight,
                                                {top * ratio, right * ratio, bottom * ratio, left * ratio});
    if (!(area == Screen::SafeArea())) Screen::SetSafeArea(area);
}

bool WebVideoBackend::PollEvents() {
    FitCanvas();
    FollowSafeArea();
    gl->PollEvents();
    return true;  // a page is closed by the browser, never by the game (Escape included)
}

void WebVideoBackend::Present() { gl->Present(); }

bool WebVideoBackend::SaveScreenshot(const std::string& path) { return gl->SaveScreenshot(path); }

double WebVideoBackend::Now() const { return gl->Now(); }

void WebVideoBackend::RunFrames(const std::function<bool()>& run) {
    frame = run;
    emscripten_set_main_loop_arg(
        [](void* user) {
            auto* self = static_cast<WebVideoBackend*>(user);
            if (!self->frame()) {
                emscripten_cancel_main_loop();
                Log::Info("The game stopped; reload the page to play again");
            }
        },
        this, 0, EM_TRUE);
}

void WebVideoBackend::OnTouch(int phase, long identifier, double x, double y) {
    const Vector2 position = ReferenceScreen::FromWindow(x, y, canvasWidth, canvasHeight);
    if (phase == TouchStart) {
        // One finger plays, as on the desktop's mouse; a touch in a letterbox bar touches nothing.
        if (touching || !ReferenceScreen::Contains(position)) return;
        touching = true;
        finger = identifier;
        lastTouch = position;
        Input::FeedPointerDown(position);
        return;
    }
    if (!touching || identifier != finger) return;
    lastTouch = position;
    if (phase == TouchMove) {
        Input::FeedPointerMove(position);
        return;
    }
    touching = false;
    Input::FeedPointerUp(position);
}

}  // namespace Platform
