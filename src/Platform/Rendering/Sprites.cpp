/*
 * Maps names to drawable sprites, and pairs of sheet and number to names, so a numbered sprite is
 * found in two steps. The constructor seeds the name table with the built-in shapes, which Define
 * can add to or replace. Resolve and ResolveTextSprite always return something to draw: a failed
 * lookup warns once for its key and gives the shared fallback.
 */
#include "Platform/Rendering/Sprites.h"

#include "Platform/Log.h"
#include "Platform/Rendering/RenderList.h"

namespace Platform {

namespace {
const Sprite fallback{};
}

const char* SpriteShapeName(SpriteShape shape) {
    switch (shape) {
        case SpriteShape::Square: return "Square";
        case SpriteShape::RoundedSquare: return "RoundedSquare";
        case SpriteShape::Disc: return "Disc";
        case SpriteShape::SoftDisc: return "SoftDisc";
        case SpriteShape::Ring: return "Ring";
        case SpriteShape::Diamond: return "Diamond";
        case SpriteShape::Triangle: return "Triangle";
        case SpriteShape::Cross: return "Cross";
        case SpriteShape::Star: return "Star";
    }
    return "?";
}

Sprites::Sprites() {
    // SpriteShapeCount must match the enum, whose values run from 0: a shape past the count would
    // get no sprite of its own name.
    for (int i = 0; i < SpriteShapeCount; ++i) {
        const auto shape = SpriteShape(i);
        table[SpriteShapeName(shape)] = Sprite{shape, Color::White()};
    }
}

Sprites& Sprites::Current() { return RenderList::Current().sprites; }

void Sprites::Define(const std::string& name, const Sprite& sprite) {
    if (name.empty()) {
        Log::Error("Sprites: a sprite needs a name");
        return;
    }
    table[name] = sprite;
    reportedMissing.erase(name);
}

// The pointer stays valid while other names are defined, as map entries do not move; redefining
// this name changes the sprite behind it.
const Sprite* Sprites::Find(const std::string& name) const {
    auto it = table.find(name);
    return it == table.end() ? nullptr : &it->second;
}

const Sprite& Sprites::Resolve(const std::string& name) const {
    if (const Sprite* found = Find(name)) return *found;
    if (reportedMissing.insert(name).second)
        Log::Warning("Sprites: no sprite named '" + name + "'; drawing a white square");
    return fallback;
}

std::string Sprites::TextSpriteName(const std::string& sheet, int index) const {
    auto it = textSprites.find({sheet, index});
    return it == textSprites.end() ? std::string() : it->second;
}

const Sprite& Sprites::ResolveTextSprite(const std::string& sheet, int index) const {
    auto it = textSprites.find({sheet, index});
    // A number set to an undefined name is reported by Resolve under that name, not as a missing
    // number.
    if (it != textSprites.end()) return Resolve(it->second);
    if (reportedMissingIndex.insert({sheet, index}).second)
        Log::Warning("Sprites: no text sprite number " + std::to_string(index) +
                     (sheet.empty() ? "" : " in sheet '" + sheet + "'") + "; drawing a white square");
    return fallback;
}

}  // namespace Platform
