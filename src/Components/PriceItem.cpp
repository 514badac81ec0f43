/*
 * Fills in a price label from the player's items. Init stores the price and the manager, and
 * UpdateTexts rebuilds the text and colour from them.
 */
#include "Components/PriceItem.h"

#include <fmt/format.h>

#include "Managers/ItemsManager.h"
#include "Platform/Log.h"

namespace Hexhold {

void PriceItem::Init(const ItemData& price, ItemsManager* manager) {
    ItemPriceData = price;
    // Kept as a plain pointer, not owned, so the manager has to outlive its use here.
    itemsManager = manager;
    icon = price.Icon;
    UpdateTexts();
}

void PriceItem::UpdateTexts() {
    if (itemsManager == nullptr) {
        Platform::Log::Error("PriceItem: UpdateTexts before Init");
        return;
    }
    const int owned = itemsManager->GetItemAmount(ItemPriceData.Type, ItemPriceData.Data);
    try {
        // The format is known only at run time, so fmt checks it here and throws if it is bad.
        // Owning 3 of 5 gives "3/5" by default.
        priceText = fmt::format(fmt::runtime(format), owned, ItemPriceData.Amount);
    } catch (const fmt::format_error& error) {
        // The format is editor data: a bad one is reported, and the plain numbers still show.
        Platform::Log::Error("PriceItem: the format \"" + format + "\" is not usable: " + error.what());
        priceText = fmt::format("{0}/{1}", owned, ItemPriceData.Amount);
    }
    if (needChangingColorIfNotEnoughItems)
        priceTextColor =
            itemsManager->IsEnoughItems(ItemPriceData) ? Platform::Color::White() : Platform::Color(1, 0, 0, 1);
}

}  // namespace Hexhold
