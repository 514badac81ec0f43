#pragma once
#include <map>
#include <set>
#include <string>
#include <utility>

#include "Platform/Math.h"

namespace Platform {

// The game ships no images: a sprite is a shape the renderer draws from its outline (crisp at any
// size) in a colour. The shapes' names are also sprites of their own, in white.
enum class SpriteShape { Square, RoundedSquare, Disc, SoftDisc, Ring, Diamond, Triangle, Cross, Star };
inline constexpr int SpriteShapeCount = 9;
const char* SpriteShapeName(SpriteShape shape);

// A class (not a struct) to match the forward declarations game code already makes of it.
class Sprite {
public:
    SpriteShape shape = SpriteShape::Square;
    Color color = Color::White();

    bool operator==(const Sprite&) const = default;
};

// The sprites of one world, by name, and the numbered sprites that rich text shows with
// `<sprite=N>`: sprite sheets of numbered sprites (a text names its sheet; "" is the default one).
class Sprites {
public:
    Sprites();

    static Sprites& Current();

    void Define(const std::string& name, const Sprite& sprite);
    bool Has(const std::string& name) const { return table.contains(name); }
    const Sprite* Find(const std::string& name) const;
    // The sprite named, or a white square with a warning (once per name) naming the missing one.
    const Sprite& Resolve(const std::string& name) const;

    // Number `index` of `sheet` shows the sprite `name`.
    void SetTextSprite(const std::string& sheet, int index, const std::string& name) {
        textSprites[{sheet, index}] = name;
    }
    void SetTextSprite(int index, const std::string& name) { SetTextSprite(std::string(), index, name); }
    // The name behind `<sprite=N>` in a sheet; empty when N is not set.
    std::string TextSpriteName(const std::string& sheet, int index) const;
    std::string TextSpriteName(int index) const { return TextSpriteName(std::string(), index); }
    // The sprite behind `<sprite=N>`, or a white square with a warning (once per sheet and number).
    const Sprite& ResolveTextSprite(const std::string& sheet, int index) const;
    const Sprite& ResolveTextSprite(int index) const { return ResolveTextSprite(std::string(), index); }

private:
    std::map<std::string, Sprite> table;
    std::map<std::pair<std::string, int>, std::string> textSprites;
    mutable std::set<std::string> reportedMissing;
    mutable std::set<std::pair<std::string, int>> reportedMissingIndex;
};

}  // namespace Platform
