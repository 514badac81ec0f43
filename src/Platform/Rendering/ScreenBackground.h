#pragma once
#include "Platform/Math.h"
#include "Platform/Rendering/Renderer.h"

namespace Platform {

// The screen behind everything: a vertical gradient. The first one listed is used; without one
// the backend paints its own default.
class ScreenBackground final : public Renderer {
public:
    static constexpr RenderKind Kind = RenderKind::Background;

    ScreenBackground() : Renderer(Kind) {}
    ScreenBackground(Color top, Color bottom) : Renderer(Kind), top(top), bottom(bottom) {}

    Color top{0x12 / 255.0f, 0x18 / 255.0f, 0x29 / 255.0f};
    Color bottom{0x1C / 255.0f, 0x25 / 255.0f, 0x42 / 255.0f};
};

}  // namespace Platform
