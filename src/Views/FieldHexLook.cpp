/*
 * Computes the pulse brightness from a clock time and fills the material and sprite tables,
 * checking each name first so existing entries survive.
 */
#include "Views/FieldHexLook.h"

#include <cmath>

#include "Platform/Rendering/Materials.h"
#include "Platform/Rendering/Sprites.h"

namespace Hexhold::FieldHexLook {

float PulseTint(double seconds) {
    // The remainder is taken in double, so long running times keep their precision. At 0.45 s the
    // phase is 0.5, the cosine -1 and the tint 0.85; at 0.9 s it is back to 1.
    const double phase = std::fmod(seconds, static_cast<double>(PulsePeriod)) / PulsePeriod;
    const float wave = 0.5f + 0.5f * static_cast<float>(std::cos(phase * 2.0 * 3.14159265358979));
    return PulseLowTint + (1.0f - PulseLowTint) * wave;
}

void DefineLooks(Platform::Materials& materials, Platform::Sprites& sprites) {
    for (const HexMaterial& m : {Fog(), Grey(), ForSale(), Green(), OwnedRim(), BlockedPath(), Highlighted()})
        if (!materials.Has(m.Name)) materials.Define(m.Name, m.Color);
    // Kept out of the loop above because it needs the unlit flag, which a name and colour alone
    // don't carry.
    if (!materials.Has(BlockedCross().Name)) {
        Platform::Material cross{BlockedCross().Color};
        cross.unlit = true;
        materials.Define(BlockedCross().Name, cross);
    }
    // Sprite 0 of each coin sheet is the coin the price label shows before the number.
    const struct {
        const char* sheet;
        const char* sprite;
        Platform::Color color;
    } coins[] = {{NormalCoinSprite, "PriceCoin", PriceAffordable}, {GreyCoinSprite, "PriceCoinGrey", PriceGreyCoin}};
    for (const auto& coin : coins) {
        if (!sprites.Has(coin.sprite))
            sprites.Define(coin.sprite, Platform::Sprite{Platform::SpriteShape::Disc, coin.color});
        // Checked apart from the sprite, so a sheet whose slot 0 is already assigned keeps it.
        if (sprites.TextSpriteName(coin.sheet, 0).empty()) sprites.SetTextSprite(coin.sheet, 0, coin.sprite);
    }
}

}  // namespace Hexhold::FieldHexLook
