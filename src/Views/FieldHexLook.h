#pragma once
#include <string>

#include "Platform/Math.h"

namespace Hexhold {

// A material as the designer names it, with the colour it gives the cell; the drawing backend
// looks the name up.
struct HexMaterial {
    std::string Name;
    Platform::Color Color;
    bool operator==(const HexMaterial&) const = default;
};

// The cell's looks in one place: the materials and label styles a cell starts with.
namespace FieldHexLook {
constexpr Platform::Color Rgb(int hex) {
    return {((hex >> 16) & 0xFF) / 255.0f, ((hex >> 8) & 0xFF) / 255.0f, (hex & 0xFF) / 255.0f, 1.0f};
}

inline HexMaterial Fog() { return {"HexFog", Rgb(0x2A3044)}; }
inline HexMaterial Grey() { return {"HexGrey", Rgb(0x8C95A8)}; }
inline HexMaterial Green() { return {"HexGreen", Rgb(0x4BAE68)}; }
inline HexMaterial BlockedPath() { return {"HexBlockedPath", Rgb(0xE4553F)}; }
inline HexMaterial Highlighted() { return {"HexHighlighted", Rgb(0x7CF2B0)}; }

// The price label when the player can pay: the coin's yellow.
inline constexpr Platform::Color PriceAffordable{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
inline constexpr Platform::Color PriceGreyCoin = Rgb(0x8A8F9C);
inline constexpr const char* NormalCoinSprite = "Sprites/Coin";
inline constexpr const char* GreyCoinSprite = "Sprites/CoinGrey";
inline constexpr const char* PriceFont = "DejaVuSans-Bold";
}  // namespace FieldHexLook

}  // namespace Hexhold
