#pragma once
#include <cstdint>

#include "Platform/Math.h"
#include "Types/TowerType.h"

// The game's colours, by the role they play on screen: views take their colours from here and
// nowhere else, so the look can be tuned in one place.
namespace Hexhold::Palette {

constexpr Platform::Color Rgb(uint32_t rgb, float alpha = 1.0f) {
    return {float((rgb >> 16) & 0xFF) / 255.0f, float((rgb >> 8) & 0xFF) / 255.0f, float(rgb & 0xFF) / 255.0f, alpha};
}

// ---- The map ----
inline constexpr Platform::Color BackgroundTop = Rgb(0x121829);     // vertical gradient behind the map…
inline constexpr Platform::Color BackgroundBottom = Rgb(0x1C2542);  // …to this at the bottom
inline constexpr Platform::Color Fog = Rgb(0x2A3044);               // closed cells, lower and darker
inline constexpr Platform::Color FogSpeck = Rgb(0x4A5270);          // the fog's slow shimmer
inline constexpr Platform::Color Revealed = Rgb(0x8C95A8);          // grey
inline constexpr Platform::Color ForSale = Rgb(0xA8B2C6);
inline constexpr Platform::Color PriceAffordable = Rgb(0xFFEB04);    // coin and number of a price one can pay
inline constexpr Platform::Color PriceUnaffordable = Rgb(0x8C95A8);  // the grey coin colour
inline constexpr Platform::Color Owned = Rgb(0x4BAE68);              // green, with a raised rim
inline constexpr Platform::Color AcceptsTower = Rgb(0x7CF2B0);       // pulsing
inline constexpr Platform::Color Blocked = Rgb(0xE4553F);            // with a white cross
inline constexpr Platform::Color BlockedCross = Rgb(0xFFFFFF);
inline constexpr Platform::Color Barrack = Rgb(0x7A2430);
inline constexpr Platform::Color BaseWalls = Rgb(0xE8EEF9);
inline constexpr Platform::Color BaseRoof = Rgb(0x3C7DFF);
inline constexpr Platform::Color BlobShadow = Rgb(0x000000, 0.35f);
inline constexpr Platform::Color PathPreview = Rgb(0xE8EEF9, 0.8f);

// ---- Currencies and signals ----
inline constexpr Platform::Color Gold = Rgb(0xFFC83D);    // coins, rewards
inline constexpr Platform::Color Meta = Rgb(0x3FD6E8);    // "Gems"
inline constexpr Platform::Color Danger = Rgb(0xF02121);  // danger, the red dot
inline constexpr Platform::Color PositiveStat = Rgb(0xBBD829);

// ---- Skills on the map ----
inline constexpr Platform::Color HexSkillPositive = Rgb(0x00FF00);        // the one-time card of a skill that helps…
inline constexpr Platform::Color HexSkillNegative = Rgb(0xFF0000);        // …and of one that hurts
inline constexpr Platform::Color HexSkillMark = Rgb(0xFFFFFF);            // arrow or cross on the card
inline constexpr Platform::Color HexSkillText = Rgb(0x10131F);            // dark on the bright cards
inline constexpr Platform::Color HexSkillGlow = Rgb(0xBBD829, 0.45f);     // a lasting skill that helps
inline constexpr Platform::Color HexSkillWarning = Rgb(0xF02121, 0.85f);  // a lasting skill that hurts
inline constexpr Platform::Color HexSkillLabel = Rgb(0xFFFFFF);
inline constexpr Platform::Color Rocks = Rgb(0x6E6A66);           // a cell nothing can be built on
inline constexpr Platform::Color SkillIconBadge = Rgb(0x1C2542);  // the disc behind a skill's icon
inline constexpr Platform::Color SkillIconMark = Rgb(0xFFC83D);   // the icon's shapes
inline constexpr Platform::Color Lightning = Rgb(0xE8F4FF);
inline constexpr Platform::Color LightningFlash = Rgb(0xBFDFFF, 0.8f);

// ---- Towers ----
inline constexpr Platform::Color MachineGun = Rgb(0x5B7FA6);  // steel blue
inline constexpr Platform::Color Shotgun = Rgb(0xF08A24);     // orange
inline constexpr Platform::Color Mortar = Rgb(0x7A8A3A);      // olive
inline constexpr Platform::Color Tesla = Rgb(0x3FE0F0);       // cyan
inline constexpr Platform::Color Overheat = Rgb(0xD93A2B);    // red
inline constexpr Platform::Color OverheatGlow = Rgb(0xFF9A3C);
inline constexpr Platform::Color Canon = Rgb(0xB0793A);        // bronze
inline constexpr Platform::Color ClusterBomb = Rgb(0x8A4FD0);  // purple
inline constexpr Platform::Color Sniper = Rgb(0x2F6B3E);       // dark green
inline constexpr Platform::Color Missile = Rgb(0xF2F4F8);      // white…
inline constexpr Platform::Color MissileTip = Rgb(0xE0322A);   // …with red tips
inline constexpr Platform::Color IonBeam = Rgb(0x9B5CFF);      // violet
inline constexpr Platform::Color Level2Band = Rgb(0xC8CED8);   // silver
inline constexpr Platform::Color Level3Band = Rgb(0xF2C14E);   // gold
// A tower kind's colour, its merge grades in their base kind's.
inline Platform::Color TowerColor(TowerType type) {
    switch (GradeOf(type).family) {
        case TowerType::Shotgun: return Shotgun;
        case TowerType::Mortar: return Mortar;
        case TowerType::Tesla: return Tesla;
        case TowerType::Overheat: return Overheat;
        case TowerType::Canon: return Canon;
        case TowerType::ClusterBomb: return ClusterBomb;
        case TowerType::Sniper: return Sniper;
        case TowerType::Missile: return Missile;
        case TowerType::IonBeam: return IonBeam;
        default: return MachineGun;
    }
}

// ---- Units ----
inline constexpr Platform::Color Speedling = Rgb(0xF5D63D);       // yellow
inline constexpr Platform::Color NormalUnit = Rgb(0xF08A24);      // orange
inline constexpr Platform::Color Brute = Rgb(0x8E1F1F);           // dark red
inline constexpr Platform::Color TowerDestroyer = Rgb(0x2A1633);  // black-purple
inline constexpr Platform::Color EliteRing = Rgb(0xFFC83D);       // gold
inline constexpr Platform::Color HitFlash = Rgb(0xFF3B3B);

// ---- Interface ----
// Nearly opaque: through a lighter card the dimmed scene's texts and cells showed as ghosts.
inline constexpr Platform::Color CardFill = Rgb(0x222B45, 0.98f);
inline constexpr Platform::Color CardBorder = Rgb(0x3A4770);
inline constexpr Platform::Color PrimaryButton = Rgb(0xFFC83D);  // gold, dark text
inline constexpr Platform::Color PrimaryButtonText = Rgb(0x1A1F33);
inline constexpr Platform::Color SecondaryButton = Rgb(0x3A4770);  // white text
inline constexpr Platform::Color SecondaryButtonText = Rgb(0xFFFFFF);
inline constexpr Platform::Color Backdrop = Rgb(0x000000, 0.55f);
inline constexpr Platform::Color Text = Rgb(0xFFFFFF);       // labels on cards and the HUD
inline constexpr Platform::Color TextMuted = Rgb(0xA8B2C6);  // small print, secondary lines
inline constexpr Platform::Color ChosenTab = Rgb(0x3C7DFF);  // the page shown, among its buttons (the debug console)
// Reward tiles of the result and chest panels
inline constexpr Platform::Color RewardTileCurrency = Rgb(0x2E3A5E);  // coins, gems and chests
inline constexpr Platform::Color RewardTileParts = Rgb(0x3A2E5E);     // base and tower parts
inline constexpr Platform::Color RewardIconGlow = Rgb(0xFFFFFF, 0.10f);
inline constexpr Platform::Color RewardBarTrack = Rgb(0x141A2E);
inline constexpr Platform::Color RewardBarFill = Rgb(0xBBD829);        // on the way to an upgrade
inline constexpr Platform::Color RewardBarFull = Rgb(0xFFC83D);        // enough for the next upgrade
inline constexpr Platform::Color RewardBarText = Rgb(0xFFFFFF);        // the bar's figures on its dark track…
inline constexpr Platform::Color RewardBarTextOnFill = Rgb(0x1A1F33);  // …and once the bright fill is under them
// Icons (the icon table's colours besides the kinds' own)
inline constexpr Platform::Color IconBadge = Rgb(0x161C30);         // the square behind a tower's icon
inline constexpr Platform::Color IconLight = Rgb(0xFFFFFF, 0.35f);  // highlights on coins and gems
inline constexpr Platform::Color CoinRim = Rgb(0xD9A42E);
inline constexpr Platform::Color ChestWood = Rgb(0x9A5B2E);
inline constexpr Platform::Color ChestSilver = Rgb(0xB8C2D4);
inline constexpr Platform::Color ChestGold = Rgb(0xF2C14E);
inline constexpr Platform::Color ChestBand = Rgb(0x4A3020);
inline constexpr Platform::Color Padlock = Rgb(0xC8CED8);
inline constexpr Platform::Color PadlockHole = Rgb(0x1A1F33);
inline constexpr Platform::Color Gear = Rgb(0xC8CED8);
// Chests by their art variant, until the art's icons come: wood, silver, gold.
inline constexpr Platform::Color ChestWooden = Rgb(0xA8743F);
inline constexpr Platform::Color ChestGolden = Rgb(0xFFC83D);
inline constexpr Platform::Color ChestLid = Rgb(0x1A1F33, 0.35f);     // the band where the lid meets the box
inline constexpr Platform::Color ChestGlow = Rgb(0xFFE7A0, 0.45f);    // behind a chest that opens
inline constexpr Platform::Color GoldGlint = Rgb(0x4A3508);           // gold's own light, even in shade
inline constexpr Platform::Color OpenedTreasureGlow = Rgb(0x5A4010);  // an opened treasure, lit from inside
inline constexpr float PressedDarken = 0.06f;  // a pressed button is this much darker (and 2 px lower)

}  // namespace Hexhold::Palette
