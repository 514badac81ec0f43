#pragma once
#include <string>

#include "Platform/Rendering/Sprites.h"
#include "Platform/UI/Graphic.h"

namespace Platform {

// A shape filling the rectangle: optionally rounded, bordered and partly filled (bars, timers).
class Image : public Graphic {
public:
    enum class FillMethod { None, Horizontal, Vertical, Radial360 };

    SpriteShape shape = SpriteShape::Square;
    // A name in Sprites; when set, it gives the shape and tints the colour (multiplied).
    std::string sprite;
    // Canvas units; RoundedSquare only.
    float cornerRadius = 0.0f;
    Color borderColor = Color::Clear();
    float borderWidth = 0.0f;
    FillMethod fillMethod = FillMethod::None;
    // 0..1: the part shown, from the left / bottom / top (clockwise), or from the other end.
    float fillAmount = 1.0f;
    bool fillFromEnd = false;
    // Draws the shape square, centred in the rectangle.
    bool preserveAspect = false;

    // The shape drawn and the colour after the sprite's tint.
    SpriteShape EffectiveShape() const;
    Color EffectiveColor() const;
};

}  // namespace Platform
