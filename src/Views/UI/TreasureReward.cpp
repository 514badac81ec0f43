/*
 * Fills one reward line and activates its object; a missing text or image is skipped and the rest
 * still applies.
 */
#include "Views/UI/TreasureReward.h"

#include "Platform/GameObject.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"

namespace Hexhold {

void TreasureReward::Init(int amount, const std::string& icon) {
    if (text != nullptr) text->text = "+" + std::to_string(amount);
    gameObject()->SetActive(true);
    if (image != nullptr && !icon.empty()) image->sprite = icon;
}

}  // namespace Hexhold
