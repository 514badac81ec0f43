#pragma once
#include <string>

#include "Platform/Component.h"
#include "Platform/Math.h"
#include "Types/ItemData.h"

namespace Hexhold {

class ItemsManager;

// Shows the amount of an item owned against the amount one price needs, in red when the player
// has too few if the prefab asks for it. The icon and the text are what the prefab's image and
// label show.
class PriceItem : public Platform::Component {
public:
    // ---- Editor fields, set by the prefab that carries it ----
    std::string format = "{0}/{1}";  // {0} the amount owned, {1} the amount needed
    bool needChangingColorIfNotEnoughItems = false;

    // ---- Shown ----
    std::string icon;  // sprite name
    std::string priceText;
    Platform::Color priceTextColor = Platform::Color::White();

    ItemData ItemPriceData;

    void Init(const ItemData& price, ItemsManager* itemsManager);
    // Reads the amount owned again.
    void UpdateTexts();

private:
    ItemsManager* itemsManager = nullptr;
};

}  // namespace Hexhold
