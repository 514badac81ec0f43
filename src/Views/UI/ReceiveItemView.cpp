/*
 * Fills one reward tile from an item and later pays that item out. Init stores a copy of the item,
 * and the drawing, the parts bar, the flight of icons and the grant all read that copy. Init has
 * to come before the grant, because the bar adds the item's amount to what the player holds at
 * that moment. SendToDestination launches icon copies towards a counter or button and grants at
 * once, without waiting for them to land. The tweens of the bar and of the flying icons share one
 * list, which OnDestroy kills.
 */
#include "Views/UI/ReceiveItemView.h"

#include <algorithm>

#include "Managers/ItemsManager.h"
#include "Managers/ProgressManager.h"
#include "Options/CommonOptions.h"
#include "Options/Config.h"
#include "Platform/Camera.h"
#include "Platform/GameObject.h"
#include "Platform/Random.h"
#include "Platform/Transform.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Platform/World.h"
#include "Utils/Palette.h"
#include "Views/UI/ChestLook.h"
#include "Views/UI/Icons.h"

namespace Hexhold {

using Platform::SpriteShape;

namespace {
void SetActive(Platform::GameObject* go, bool active) {
    if (go != nullptr) go->SetActive(active);
}

void SetSprite(Platform::Image* image, const std::string& sprite) {
    if (image != nullptr && !sprite.empty()) image->sprite = sprite;
}

// The bar's figures sit in its middle: white on the dark track, dark once the bright fill has
// passed most of them, so they read on either.
constexpr float BarTextFillTurn = 0.6f;
void TintBarText(Platform::Text* text, float fillAmount) {
    if (text != nullptr)
        text->color = fillAmount >= BarTextFillTurn ? Palette::RewardBarTextOnFill : Palette::RewardBarText;
}
}  // namespace

ReceiveItemView::IconLook ReceiveItemView::LookOf(const ItemData& item) {
    switch (item.Type) {
        case ItemType::Chest: {
            // The item names no chest type (a level's reward tile shows "a chest"): the common one's look.
            const ChestLook look = ChestLook::Of(0);
            return {look.shape, look.color};
        }
        case ItemType::Coin: return {SpriteShape::Disc, Palette::Gold};
        case ItemType::Meta: return {SpriteShape::Diamond, Palette::Meta};
        case ItemType::BaseParts: return {SpriteShape::Star, Palette::BaseRoof};
        case ItemType::TowerParts: {
            // The tower comes out of the item's data, given either as a name or as a number. Data
            // that does not parse still gets the triangle, in the machine gun's colour.
            TowerType tower{};
            const bool known = TryParseNameOrNumber(ToText(item.Data), tower);
            return {SpriteShape::Triangle, known ? Palette::TowerColor(tower) : Palette::MachineGun};
        }
    }
    // Reached for a type value outside the cases above: the default look, a white square.
    return {};
}

// The copy must be stored before SetVisuals, which dereferences it without a check. The canvas
// found here is kept for SendToDestination; without one the icons do not fly, but the item is
// still granted.
void ReceiveItemView::Init(const ItemData& item) {
    itemData = item;
    const bool isParts = item.Type == ItemType::BaseParts || item.Type == ItemType::TowerParts;
    SetVisuals(isParts);
    canvas = Platform::Canvas::FindParentCanvas(gameObject());
    gameObject()->SetActive(true);
}

void ReceiveItemView::Hide() { gameObject()->SetActive(false); }

void ReceiveItemView::SetVisuals(bool isParts) {
    const ItemData& item = *itemData;
    if (iconImage != nullptr) {
        // The game ships no images: an icon the sprites do not know is drawn from the icon table.
        if (!item.Icon.empty() && Platform::Sprites::Current().Has(item.Icon)) {
            // White replaces whatever tint the image carried before, for instance from an earlier
            // Init of the same tile.
            iconImage->sprite = item.Icon;
            iconImage->color = Platform::Color::White();
        } else {
            Icons::Show(Icons::Item(item), iconImage);
        }
    }
    if (countText != nullptr) countText->text = "+" + std::to_string(item.Amount);
    if (nameText != nullptr) nameText->text = item.Name;
    SetActive(progressbar, isParts);
    SetActive(partsBackground, isParts);
    SetActive(currencyBackground, !isParts);
    SetSprite(cardImage, isParts ? partsCardSprite : currencyCardSprite);
    // For other kinds the bar's text and fill keep their old values; the bar's object was switched
    // off above.
    if (isParts) SetProgressbar();
}

// A result of 0 means there is no price to count against, and SetProgressbar then shows a full
// bar. That covers unreadable tower data, a tower without configured levels, the base at its last
// level and the kinds that are not parts.
int ReceiveItemView::PartsPrice(const ItemData& item) const {
    if (item.Type == ItemType::TowerParts) {
        TowerType tower{};
        if (!TryParseNameOrNumber(ToText(item.Data), tower)) return 0;
        const TowerConfig* towerConfig = config->BalanceConfig().GetTowerConfig(tower);
        if (towerConfig == nullptr || towerConfig->LevelsInfo.empty()) return 0;
        // A tower with no entry yet counts as level 0.
        const auto found = progressManager->TowerLevels.find(tower);
        const int level = found != progressManager->TowerLevels.end() ? found->second : 0;
        const int last = towerConfig->MaxLevel();
        // The price sits in the entry of the level being reached, hence level + 1. With a last
        // level of 4, a tower at level 2 reads entry 3, and one at level 4 is clamped back to
        // entry 4. MaxLevel() has to be a valid index into LevelsInfo for this to hold.
        return towerConfig->LevelsInfo[static_cast<size_t>(std::clamp(level + 1, 0, last))].UpgradeTowerPartsPrice;
    }
    if (item.Type == ItemType::BaseParts) {
        // At the last base level there is no next one to count towards: the bar shows full.
        if (itemsManager->IsBaseAtMaxLevel()) return 0;
        return itemsManager->GetNeededPartsAmountForBaseUpgrade();
    }
    return 0;
}

// Holding 12 parts, with 5 in the reward and a price of 20, the text reads "17/20" and the fill
// runs from 0 to 0.85. With a price of 15 the text reads "17/15" and the target passes 1, so the
// filled sprites go on at the end. Without a price the text is the bare total and the target is 1.
void ReceiveItemView::SetProgressbar() {
    const ItemData& item = *itemData;
    // The reward is granted after Init, so this is what the player held before it.
    const int owned = itemsManager->GetItemAmount(item.Type, item.Data);
    const int total = owned + item.Amount;
    const int price = PartsPrice(item);
    // The casts matter: whole-number division would give 0 for every total below the price.
    const float progress = price > 0 ? static_cast<float>(total) / static_cast<float>(price) : 1.0f;
    if (progressbarText != nullptr)
        progressbarText->text = price > 0 ? std::to_string(total) + "/" + std::to_string(price) : std::to_string(total);
    if (progressbarFill == nullptr) return;
    progressbarFill->fillAmount = 0.0f;
    TintBarText(progressbarText, 0.0f);
    // The callbacks run after this method has returned, so they capture copies of the pointers and
    // sprite names. The images and the text must outlive the tween, which is why it goes into the
    // list that OnDestroy kills.
    Platform::Image* fill = progressbarFill;
    Platform::Text* text = progressbarText;
    Platform::Image* arrow = arrowImage;
    const std::string filledBar = filledProgressbarSprite;
    const std::string filledArrow = filledArrowSprite;
    tweens.push_back(Platform::Tweens::DOFillAmount(fill, progress, 1.0f)
                         .SetUpdate(true)
                         .OnUpdate([fill, text] { TintBarText(text, fill->fillAmount); })
                         .OnComplete([fill, arrow, progress, filledBar, filledArrow] {
                             // Tests the target and not the fill's present amount, so a bar that
                             // stops short of the price keeps its ordinary sprites.
                             if (progress < 1.0f) return;
                             SetSprite(fill, filledBar);
                             SetSprite(arrow, filledArrow);
                         }));
}

// The item stays stored after the grant, so each further call grants it again. SendToDestination
// already calls this; a caller uses one or the other.
void ReceiveItemView::AddReward() {
    if (!itemData) return;
    itemsManager->AddItem(*itemData);
}

// A null result makes SendToDestination skip the flight and go straight to the grant.
Platform::Transform* ReceiveItemView::GetDestinationByType(ItemType type) const {
    switch (type) {
        case ItemType::Chest: return nullptr;
        case ItemType::Coin: return commonOptions->CoinCounter;
        case ItemType::Meta: return commonOptions->MetaCounter;
        case ItemType::BaseParts:
        case ItemType::TowerParts: return commonOptions->LobbyUpgradeButton;
    }
    Platform::Log::Error("ReceiveItemView: type " + std::to_string(static_cast<int>(type)) +
                         " is out of range; it has no destination");
    return nullptr;
}

// The tweens are only started here, so the item is granted in this same call while the icons are
// still on their way. A missing target, icon or canvas costs the animation, not the reward.
void ReceiveItemView::SendToDestination() {
    if (!itemData) return;
    Platform::Transform* target = GetDestinationByType(itemData->Type);
    auto* iconRect = iconImage != nullptr ? iconImage->rectTransform() : nullptr;
    if (target != nullptr && iconRect != nullptr && canvas != nullptr) {
        Platform::Vector2 end{0.0f};
        // An interface target gives its canvas position directly; one in the world is projected
        // through the main camera first. With neither a rectangle nor a camera the end stays at
        // (0, 0).
        if (auto* targetRect = target->gameObject()->GetComponent<Platform::RectTransform>()) {
            end = targetRect->CanvasCenter();
        } else if (Platform::Camera* camera = Platform::Camera::main()) {
            const Platform::Vector3 screen = camera->WorldToScreenPoint(target->position());
            end = Platform::Canvas::ScreenToCanvas({screen.x, screen.y});
        }
        const Platform::Vector2 start = iconRect->CanvasCenter();
        // The copies leave 0.05 seconds apart. With ten icons the last one waits 0.45 seconds and,
        // at a duration of 0.6, lands after about 1.05.
        for (int i = 0; i < iconCount; ++i) FlyIcon(start, end, static_cast<float>(i) * 0.05f);
    }
    AddReward();
}

// Uses the canvas and the icon unchecked, so it may be called only after the checks in
// SendToDestination. The copy hangs from the canvas and takes the icon's present size, sprite,
// shape and colour.
void ReceiveItemView::FlyIcon(Platform::Vector2 start, Platform::Vector2 end, float delay) {
    Platform::GameObject* copy = Platform::GameObject::Create("FlyingIcon", canvas->transform());
    auto* rect = copy->AddComponent<Platform::RectTransform>();
    rect->SetAnchorPoint({0.0f, 0.0f});
    rect->pivot = {0.5f, 0.5f};
    rect->sizeDelta = iconImage->rectTransform()->size();
    auto* image = copy->AddComponent<Platform::Image>();
    image->sprite = iconImage->sprite;
    image->shape = iconImage->shape;
    image->color = iconImage->color;
    // A copy crossing a button must not catch the player's taps.
    image->raycastTarget = false;
    // Each copy waits on the icon itself until its turn comes.
    copy->transform()->SetLocalPosition({start.x, start.y, 0.0f});
    // The path bends through a point halfway along, pushed sideways at random so the copies spread
    // out. Flying from x 100 to x 500 with a range of 100, that point lies between x 200 and 400.
    const float side = Platform::Random::Range(-randomXRange, randomXRange);
    const Platform::Vector3 middle{(start.x + end.x) * 0.5f + side, (start.y + end.y) * 0.5f, 0.0f};
    const Platform::Vector3 last{end.x, end.y, 0.0f};
    tweens.push_back(
        Platform::Tweens::DOLocalPath(copy->transform(), {middle, last}, duration, Platform::PathType::CatmullRom, 10)
            .SetEase(Platform::Ease::InOutQuad)
            .SetDelay(delay)
            .SetUpdate(true)
            .OnComplete([copy] { Platform::Destroy(copy); }));
}

// The bar's callbacks hold plain pointers to the tile's images and text, so they must not run once
// the tile is gone. Finished tweens are not taken out of the list earlier, so Kill is called on
// their handles too.
void ReceiveItemView::OnDestroy() {
    for (const Platform::Tween& tween : tweens) tween.Kill();
    tweens.clear();
}

}  // namespace Hexhold
