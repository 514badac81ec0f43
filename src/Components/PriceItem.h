#pragma once
#include <string>

#include "Managers/ItemData.h"
#include "Platform/Component.h"

namespace Platform {
class Image;
class Text;
}  // namespace Platform

namespace Hexhold {

class ItemsManager;

// Shows the amount of an item owned against the amount one price needs. The editor-set fields
// are filled by the prefab that carries it; showing and colouring come with the items manager.
class PriceItem : public Platform::Component {
public:
    Platform::Image* icon = nullptr;
    Platform::Text* priceText = nullptr;
    std::string format = "{0}/{1}";  // {0} the amount owned, {1} the amount needed
    bool needChangingColorIfNotEnoughItems = false;

    ItemData ItemPriceData;

private:
    ItemsManager* itemsManager = nullptr;
};

}  // namespace Hexhold
