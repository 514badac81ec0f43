/*
 * Picks what to draw: the image's own shape and colour without a sprite name, otherwise the
 * sprite's shape and both colours multiplied.
 */
#include "Platform/UI/Image.h"

namespace Platform {

SpriteShape Image::EffectiveShape() const {
    if (sprite.empty()) return shape;
    return Sprites::Current().Resolve(sprite).shape;
}

Color Image::EffectiveColor() const {
    if (sprite.empty()) return color;
    const Color tint = Sprites::Current().Resolve(sprite).color;
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
}

}  // namespace Platform
