#pragma once
#include <string>
#include <vector>

#include "Platform/Math.h"
#include "Platform/Rendering/Sprites.h"
#include "Types/CurrencyType.h"
#include "Types/ItemData.h"
#include "Types/ItemType.h"
#include "Types/TowerType.h"

namespace Platform {
class Image;
}

namespace Hexhold {

// One shape of an icon: at (x, y) with size (w, h) in hundredths of the icon's side from its
// centre (y up), in its own colour.
struct IconLayer {
    Platform::SpriteShape shape = Platform::SpriteShape::Square;
    float x = 0.0f, y = 0.0f, w = 100.0f, h = 100.0f;
    Platform::Color color = Platform::Color::White();
};

// An icon is drawn back to front; its first layer fills the icon's square (the host image itself
// draws it), so an icon shows even where only the host is looked at.
struct Icon {
    std::string name;
    std::vector<IconLayer> layers;
};

// The game's one icon table: every thing the interface shows by a picture, drawn in the
// interface's own shapes, so the build slot, the reward tile, the new-tower panel, the upgrade
// page and the lobby show a thing the same way. Kinds differ by their shapes first (a tower's
// icon is its model seen from the side), colour second; a merged grade adds barrels and stars.
class Icons {
public:
    static constexpr int MaxLayers = 20;

    static const Icon& Tower(TowerType type);
    static const Icon& Currency(CurrencyType type);
    // A chest by its type's id (1 wooden, 2 silver, 3 golden; others look wooden).
    static const Icon& Chest(int chestId);
    // The parts for a tower kind (its icon with a gear) or for the base.
    static const Icon& TowerParts(TowerType type);
    static const Icon& BaseParts();
    // The icon of a reward or price: its currency, chest or parts (the item's data picks the
    // chest or the tower).
    static const Icon& Item(ItemType type, const ItemDataValue& data = {});
    static const Icon& Item(const ItemData& item) { return Item(item.Type, item.Data); }
    // A skill's composition by its name (see SkillIcons), on a round badge.
    static const Icon& Skill(const std::string& composition);
    static const Icon& Padlock();

    // Draws `icon` in `host`'s rectangle: the host takes the first layer, the others are child
    // images of the host ("IconLayer N", made the first time and reused), hidden when unused.
    static void Show(const Icon& icon, Platform::Image* host);
};

}  // namespace Hexhold
