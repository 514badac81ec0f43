#pragma once
#include <string>

#include "Platform/Math.h"
#include "Utils/Palette.h"

namespace Platform {
class Materials;
class Sprites;
}  // namespace Platform

namespace Hexhold {

// A material as the designer names it, with the colour it gives the cell; the drawing backend
// looks the name up.
struct HexMaterial {
    std::string Name;
    Platform::Color Color;
    bool operator==(const HexMaterial&) const = default;
};

// The cell's looks in one place: the materials and label styles a cell starts with, and the
// shapes that tell the states apart without relying on hue (fog sits lower and darker, an owned
// cell has a raised rim, a refused cell a white cross, an accepting cell pulses).
namespace FieldHexLook {
constexpr Platform::Color Rgb(int hex) {
    return {((hex >> 16) & 0xFF) / 255.0f, ((hex >> 8) & 0xFF) / 255.0f, (hex & 0xFF) / 255.0f, 1.0f};
}

inline HexMaterial Fog() { return {"HexFog", Palette::Fog}; }
inline HexMaterial Grey() { return {"HexGrey", Palette::Revealed}; }
inline HexMaterial Green() { return {"HexGreen", Palette::Owned}; }
inline HexMaterial BlockedPath() { return {"HexBlockedPath", Palette::Blocked}; }
inline HexMaterial Highlighted() { return {"HexHighlighted", Palette::AcceptsTower}; }
// Drawn in place of the grey while the cell is for sale: lighter, so it reads as an offer.
inline HexMaterial ForSale() { return {"HexForSale", Palette::ForSale}; }
// The owned cell's raised rim: lighter than the owned green, so the rim reads by brightness too.
inline HexMaterial OwnedRim() { return {"HexOwnedRim", Rgb(0x9BE3B0)}; }
// The cross of a cell refused for building; unlit, so it stays white under the light.
inline HexMaterial BlockedCross() { return {"HexBlockedCross", Palette::BlockedCross}; }

// The price label when the player can pay: the coin's yellow.
inline constexpr Platform::Color PriceAffordable{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
inline constexpr Platform::Color PriceGreyCoin = Palette::PriceUnaffordable;
inline constexpr const char* NormalCoinSprite = "Sprites/Coin";
inline constexpr const char* GreyCoinSprite = "Sprites/CoinGrey";
inline constexpr const char* PriceFont = "DejaVuSans-Bold";

// ---- Shapes (world units) ----
// The lattice's hexagon: rows 1.0 apart give a circumradius of 1/√3 along z; columns 0.9 apart
// stretch it along x to 0.6.
inline constexpr float LatticeCircumradius = 0.57735027f;
inline constexpr float LatticeStretchX = 0.6f / LatticeCircumradius;
// Neighbouring prisms keep this gap between their sides.
inline constexpr float BevelGap = 0.04f;
inline constexpr float PrismCircumradius = LatticeCircumradius * (1.0f - BevelGap);
inline constexpr float PrismHeight = 0.12f;
// The top of a cell, level with the top of its tap collider, where towers stand.
inline constexpr float TopHeight = 0.1f;
// Fogged cells sit this much lower.
inline constexpr float FogDrop = 0.06f;
inline constexpr float RimWidth = 0.07f;
inline constexpr float RimHeight = 0.035f;
inline constexpr float CrossLength = 0.62f;
inline constexpr float CrossWidth = 0.09f;
inline constexpr float CrossHeight = 0.02f;
// The price label floats this high above the cell's top.
// Low over the cell, so that units standing on it hide it rather than it hiding them.
inline constexpr float PriceLabelHeight = 0.17f;
// The dark pill under a price, so that it reads on every cell: its height and its width for the
// coin and for each digit (world units).
inline constexpr float PriceBackingHeight = 0.4f;
inline constexpr float PriceBackingWidth = 0.5f;
inline constexpr float PriceBackingDigitWidth = 0.2f;
// The ring on each of the three cells a tower being placed would merge.
inline constexpr float MergeMarkDiameter = 0.8f;
inline constexpr float MergeMarkLift = 0.02f;
inline constexpr Platform::Color MergeMark = Palette::Gold;
inline constexpr Platform::Color PriceBacking = Palette::Rgb(0x10131F, 0.8f);
inline constexpr float PriceFontSize = 3.6f;
// An accepting cell's brightness runs between these tints, once per period; even at its dimmest
// it stays well brighter than an owned cell.
inline constexpr float PulsePeriod = 0.9f;
inline constexpr float PulseLowTint = 0.85f;
// The flip turns the cell edge-on and back, the new look coming in from the other side.
inline constexpr float FlipAngle = 90.0f;

// The tint of an accepting cell at time `seconds`: 1 at the start of each period.
float PulseTint(double seconds);

// Defines, in the tables given, every material and coin sprite a cell uses that is not yet
// there (a designer's own definition is kept).
void DefineLooks(Platform::Materials& materials, Platform::Sprites& sprites);
}  // namespace FieldHexLook

}  // namespace Hexhold
