#pragma once
#include <string>

#include "Platform/Math.h"
#include "Platform/Rendering/Renderer.h"

namespace Platform {

// A sprite (see Sprites) on a quad of `size` world units in the transform's x–y plane, facing −z,
// or facing the camera when `billboard`. The drawn colour is the sprite's times `color`.
class SpriteRenderer final : public Renderer {
public:
    static constexpr RenderKind Kind = RenderKind::Sprite;

    SpriteRenderer() : Renderer(Kind) {}
    explicit SpriteRenderer(std::string sprite) : Renderer(Kind), sprite(std::move(sprite)) {}

    std::string sprite = "Square";
    Color color = Color::White();
    Vector2 size{1.0f, 1.0f};
    bool billboard = false;
};

}  // namespace Platform
