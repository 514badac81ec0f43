/*
 * Draws skill icons from a fixed table that maps a name to a stack of simple shapes. NameOf turns
 * a skill into a name; Layers returns that name's shapes as data, while Apply writes them onto
 * existing images. Both resolve names in the same way and fall back to one plain disc, so an
 * unknown name gives an icon and not an error. The table and the disc are built on first use and
 * then shared unchanged by all calls.
 */
#include "Views/UI/SkillIcons.h"

#include <map>

#include "InGameSkills.h"
#include "Platform/GameObject.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Utils/Palette.h"
#include "Views/UI/Icons.h"

namespace Hexhold {

namespace {
using Platform::SpriteShape;

// A shape at (x, y) with size (w, h), in hundredths of the icon's side from its centre; `cut`
// layers are drawn in the badge's own colour, carving a shape out of those under them.
struct Layer {
    // The order within a composition counts: later layers lie over earlier ones.
    SpriteShape shape;
    // Positive y points up, as the corner signs at (30, 30) show. A layer at x -8 with width 70
    // runs from -43 to 27, inside the icon's -50 to 50.
    float x, y, w, h;
    // A cut layer has to follow the layers it carves. In "InfiniteLoseCoinInfo" the cut cross
    // comes after the disc and so shows as a gap in it. The default lets ordinary layers leave the
    // flag out.
    bool cut = false;
};

using Composition = std::vector<Layer>;

// Small signs in the top-right corner that say "more", "less" or "again".
constexpr Layer PlusSign{SpriteShape::Cross, 30, 30, 34, 34};
// A square stretched to 34 by 9 makes the bar of the minus; Apply switches off aspect keeping so
// that such proportions survive.
constexpr Layer MinusSign{SpriteShape::Square, 30, 32, 34, 9};
constexpr Layer UpSign{SpriteShape::Triangle, 30, 30, 30, 30};

// The keys must match what NameOf returns, either a skill's Icon or its type name, letter for
// letter. No entry may have more layers than MaxLayers; "StunChanceInfo" uses all four. A new
// entry should also differ from the others in shape or arrangement, since colour does not tell
// icons apart.
const std::map<std::string, Composition>& Table() {
    static const std::map<std::string, Composition> table = {
        // Towers and shots
        {"DamageBoostInfo", {{SpriteShape::Star, -8, -8, 70, 70}, UpSign}},
        {"DamageDeBoostInfo", {{SpriteShape::Star, -8, -8, 70, 70}, MinusSign}},
        {"FireRateBoostInfo",
         {{SpriteShape::Triangle, -30, 0, 34, 56},
          {SpriteShape::Triangle, 0, 0, 34, 56},
          {SpriteShape::Triangle, 30, 0, 34, 56}}},
        {"RangeBoostInfo", {{SpriteShape::Ring, 0, 0, 86, 86}, {SpriteShape::Disc, 0, 0, 22, 22}}},
        {"CritEveryNthShotInfo", {{SpriteShape::Ring, 0, 0, 80, 80}, {SpriteShape::Cross, 0, 0, 56, 56}}},
        {"AoEOnNthShotInfo",
         {{SpriteShape::Disc, 0, 0, 36, 36}, {SpriteShape::Ring, 0, 0, 64, 64}, {SpriteShape::Ring, 0, 0, 92, 92}}},
        {"BonusDamageToFullHPEnemiesInfo", {{SpriteShape::Square, 0, -26, 84, 20}, {SpriteShape::Star, 0, 16, 52, 52}}},
        {"StunChanceInfo",
         {{SpriteShape::Star, -28, 10, 32, 32},
          {SpriteShape::Star, 0, 26, 32, 32},
          {SpriteShape::Star, 28, 10, 32, 32},
          {SpriteShape::Disc, 0, -26, 40, 40}}},
        {"LightningStrikeInfo", {{SpriteShape::Diamond, -10, 18, 26, 62}, {SpriteShape::Diamond, 10, -18, 26, 62}}},
        // Economy and experience
        {"ExtraCoinsOnKillInfo", {{SpriteShape::Disc, -8, -8, 64, 64}, PlusSign}},
        {"ExtraExpOnKillInfo", {{SpriteShape::Star, -8, -8, 66, 66}, PlusSign}},
        {"BuildDiscountInfo",
         {{SpriteShape::Square, -10, -18, 52, 40}, {SpriteShape::Square, -10, 10, 18, 34}, MinusSign}},
        {"HexUnlockDiscountInfo", {{SpriteShape::Diamond, -8, -8, 66, 66}, MinusSign}},
        {"BaseTilesOpenDiscountInfo",
         {{SpriteShape::Diamond, -26, -12, 44, 44}, {SpriteShape::Diamond, 10, -12, 44, 44}, MinusSign}},
        {"TowersRevealExtraRadiusInfo",
         {{SpriteShape::Ring, 0, 0, 90, 90}, {SpriteShape::Ring, 0, 0, 56, 56}, {SpriteShape::Disc, 0, 0, 20, 20}}},
        {"InfiniteGainCoinsInfo",
         {{SpriteShape::Disc, 0, -24, 70, 26}, {SpriteShape::Disc, 0, 0, 70, 26}, {SpriteShape::Disc, 0, 24, 70, 26}}},
        {"InfiniteLoseCoinInfo",
         {{SpriteShape::Disc, -8, -8, 64, 64}, {SpriteShape::Cross, -8, -8, 40, 40, true}, MinusSign}},
        {"InfinitePassiveIncomeBoostInfo",
         {{SpriteShape::Disc, -14, -20, 44, 44}, {SpriteShape::Disc, 14, -20, 44, 44}, UpSign}},
        {"InfiniteReceiveExpInfo", {{SpriteShape::Star, 0, 0, 88, 88}}},
        // The base
        {"ChanceToRestoreBaseHpOnKillInfo",
         {{SpriteShape::Cross, -8, -8, 62, 62}, {SpriteShape::Diamond, 30, 30, 26, 26}}},
        {"InfiniteRestoreBaseHpInfo", {{SpriteShape::Cross, 0, 0, 84, 84}}},
        {"BaseAutoHealInfo", {{SpriteShape::Ring, 0, 0, 92, 92}, {SpriteShape::Cross, 0, 0, 50, 50}}},
        {"BaseAutoShootInfo", {{SpriteShape::Square, 0, -22, 64, 40}, {SpriteShape::Square, 0, 18, 16, 46}}},
        {"BaseShieldInfo", {{SpriteShape::Diamond, 0, 0, 80, 92}, {SpriteShape::Diamond, 0, 0, 44, 54, true}}},
        {"BaseFreeTilesOpenInfo",
         {{SpriteShape::Diamond, 0, 22, 38, 38},
          {SpriteShape::Diamond, -22, -14, 38, 38},
          {SpriteShape::Diamond, 22, -14, 38, 38}}},
        // Cells
        {"FreeHexesOpen",
         {{SpriteShape::Diamond, -12, -12, 56, 56},
          {SpriteShape::Diamond, 26, 10, 26, 26},
          {SpriteShape::Diamond, 10, 34, 20, 20}}},
        {"BlockedForBuildingInfo", {{SpriteShape::Square, 0, 0, 74, 74}, {SpriteShape::Cross, 0, 0, 58, 58, true}}},
        {"SpawnEnemiesInfo",
         {{SpriteShape::Triangle, 0, 22, 32, 36},
          {SpriteShape::Triangle, -26, -16, 32, 36},
          {SpriteShape::Triangle, 26, -16, 32, 36}}},
        {"IncreasedPriceForHexes", {{SpriteShape::Diamond, -8, -8, 66, 66}, UpSign}},
    };
    return table;
}

// Kept in a static so that callers can bind one reference to either a table entry or this disc
// without copying.
const Composition& Fallback() {
    static const Composition disc{{SpriteShape::Disc, 0, 0, 60, 60}};
    return disc;
}
}  // namespace

// The names come out in the map's sorted order, not in the order they are written in the table.
// The fallback disc has no name and is not among them.
std::vector<std::string> SkillIcons::Names() {
    std::vector<std::string> names;
    for (const auto& [name, composition] : Table()) names.push_back(name);
    return names;
}

// The way to tell a real composition from the fallback beforehand, as Layers and Apply accept an
// unknown name silently.
bool SkillIcons::Has(const std::string& name) { return Table().contains(name); }

// The Icon wins even when the table does not know it: a mistyped Icon leads to the plain disc, not
// to the composition of the skill's class.
std::string SkillIcons::NameOf(const BasicSkillInfo& skill) {
    return skill.Icon.empty() ? skill.TypeName() : skill.Icon;
}

// Positions and sizes stay in hundredths of the icon's side, so whoever draws these layers must
// scale them; Apply does that scaling itself.
std::vector<IconLayer> SkillIcons::Layers(const std::string& name) {
    const auto it = Table().find(name);
    const Composition& icon = it != Table().end() ? it->second : Fallback();
    std::vector<IconLayer> layers;
    for (const Layer& layer : icon)
        layers.push_back({layer.shape, layer.x, layer.y, layer.w, layer.h,
                          layer.cut ? Palette::SkillIconBadge : Palette::SkillIconMark});
    return layers;
}

// Walks the images and not the layers. With four images, "BaseShieldInfo" fills the first two and
// hides the other two; with fewer images than layers, the surplus layers are left undrawn. The
// images must be given from back to front for cut layers to carve properly.
void SkillIcons::Apply(const std::string& name, const std::vector<Platform::Image*>& layers, float iconSize) {
    const auto it = Table().find(name);
    const Composition& icon = it != Table().end() ? it->second : Fallback();
    for (size_t i = 0; i < layers.size(); ++i) {
        // Each pointer must be set and its object must carry a RectTransform, as neither is
        // checked.
        Platform::Image* image = layers[i];
        const bool used = i < icon.size();
        // Set both ways, so images hidden for a short composition return when the same set is
        // reused for a longer one.
        image->gameObject()->SetActive(used);
        if (!used) continue;
        const Layer& layer = icon[i];
        image->shape = layer.shape;
        image->preserveAspect = false;  // a layer's shape takes its own proportions
        image->color = layer.cut ? Palette::SkillIconBadge : Palette::SkillIconMark;
        auto* rect = image->GetComponent<Platform::RectTransform>();
        // Turns hundredths into the icon's units: at an icon size of 80, the plus sign's offset of
        // 30 becomes 24 and its width of 34 becomes 27.2.
        rect->anchoredPosition = {layer.x * iconSize / 100.0f, layer.y * iconSize / 100.0f};
        rect->sizeDelta = {layer.w * iconSize / 100.0f, layer.h * iconSize / 100.0f};
    }
}

}  // namespace Hexhold
