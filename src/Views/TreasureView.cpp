/*
 * Follows the state of one cell and turns it into the life of a treasure on that cell. Init
 * subscribes ProcessHexStateChange to the cell's signal and runs it once by hand; from there
 * control goes to Appear, and on a purchase to OnPurchase as well. OnPurchase hands out the items
 * and starts two coroutines, one that pays the coins and one that shows the reward lines and then
 * clears the cell. The flags `appeared` and `purchased` make each step happen once, however often
 * the state is announced. Inject has to run before a purchase, because OnPurchase uses the
 * managers without checking them.
 */
#include "Views/TreasureView.h"

#include <algorithm>

#include "Managers/CurrencyManager.h"
#include "Managers/ItemsManager.h"
#include "Managers/ProgressManager.h"
#include "Managers/TreasureManager.h"
#include "Options/CommonOptions.h"
#include "Platform/Framework/Context.h"
#include "Platform/GameObject.h"
#include "Platform/Log.h"
#include "Platform/Rendering/MeshRenderer.h"
#include "Platform/Rendering/TextMesh.h"
#include "Platform/Transform.h"
#include "Platform/Tween/Tweens.h"
#include "ScriptableObjects/TreasureConfig.h"
#include "Utils/Debugger/Debugger.h"
#include "Utils/HapticFeedback.h"
#include "Views/FieldHex.h"
#include "Views/Panels/ResultRewards.h"
#include "Views/UI/TipView.h"

namespace Hexhold {

namespace {
// The treasure's motion (its template is built by TreasurePrefab).
namespace Look {
constexpr float LinesHeight = 1.5f;  // the first reward line, clear of the price labels around
constexpr float AppearTime = 0.4f;
constexpr float OpenTime = 0.35f;
constexpr float HideTime = 0.3f;
constexpr float LidOpenAngle = -110.0f;
}  // namespace Look
}  // namespace

// Can be const because it changes only the objects behind the pointers. Either part may be
// missing; an amount of 50 reads "+50".
void TreasureReward::Init(int amount) const {
    if (text != nullptr) text->text = "+" + std::to_string(amount);
    if (root != nullptr) root->SetActive(true);
}

void TreasureView::Inject(Platform::Framework::Injector& in) {
    in(progressManager);
    in(treasureManager);
    in(itemsManager);
    in(currencyManager);
    in(commonOptions);
}

// The cell's signal holds a listener that points at this view, so it must be removed before the
// view goes. Killing by target ends whatever still runs on the chest or lid: growing, punching,
// turning or shrinking.
void TreasureView::OnDestroy() {
    if (fieldHex != nullptr)
        fieldHex->OnVisibilityStateChangedSignal.RemoveListener(this, &TreasureView::ProcessHexStateChange);
    for (Platform::Transform* t : {model, lid})
        if (t != nullptr) Platform::Tweens::Kill(t);
}

void TreasureView::Init(FieldHex* hex, const TreasureConfig* config) {
    fieldHex = hex;
    treasureConfig = config;
    // Returning here leaves no listener behind, and the same null check in OnDestroy and
    // ProcessHexStateChange keeps them away from the cell.
    if (fieldHex == nullptr) {
        Platform::Log::Error(gameObject()->name + ": a treasure was placed without its cell");
        return;
    }
    fieldHex->OnVisibilityStateChangedSignal.AddListener(this, &TreasureView::ProcessHexStateChange);
    fieldHex->SetTreasurePricePosition();
    // Hidden before the state is processed, because Appear switches the chest on; the other way
    // round, a cell already in view would lose its chest.
    if (model != nullptr) model->gameObject()->SetActive(false);
    // The signal tells of changes, so the state the cell already has is handled here.
    ProcessHexStateChange();
}

void TreasureView::ProcessHexStateChange() {
    if (fieldHex == nullptr) return;
    switch (fieldHex->VisibilityState()) {
        case HexVisibilityState::Visible:
        case HexVisibilityState::CanBePurchased: Appear(); break;
        case HexVisibilityState::Purchased:
            // A repeated Purchased announcement must not grant the rewards again.
            if (purchased) break;
            // Does nothing if the chest is already out; it matters when the cell is already
            // purchased the first time this view sees it.
            Appear();
            if (lid != nullptr)
                Platform::Tweens::DOLocalRotate(lid, {Look::LidOpenAngle, 0.0f, 0.0f}, Look::OpenTime)
                    .SetEase(Platform::Ease::OutBack);
            if (model != nullptr) Platform::Tweens::DOPunchScale(model, {0.2f, 0.2f, 0.2f}, Look::OpenTime, 6);
            OnPurchase();
            break;
        case HexVisibilityState::Closed: break;
    }
}

void TreasureView::Appear() {
    // Without a model `appeared` stays false, and neither the tip nor the signal is reached.
    if (appeared || model == nullptr) return;
    appeared = true;
    model->gameObject()->SetActive(true);
    // The template's own scale is the goal of the tween, so it is read before the chest is shrunk:
    // a scale of 1 starts at 0.01 and grows back to 1.
    const Platform::Vector3 size = model->localScale();
    model->SetLocalScale(size * 0.01f);
    Platform::Tweens::DOScale(model, size, Look::AppearTime).SetEase(Platform::Ease::OutBack);
    if (tip != nullptr) tip->OnBecomeVisible();
    BecameVisibleSignal.Dispatch();
}

void TreasureView::OnPurchase() {
    // Set before anything is granted, so that a state change raised by the calls below finds the
    // treasure already purchased.
    purchased = true;
    treasureManager->MarkAsOpened(fieldHex->LocalTreasureId());
    if (bottomRenderer != nullptr && !bottomMaterials.empty()) bottomRenderer->material = bottomMaterials;
    if (topRenderer != nullptr && !topMaterials.empty()) topRenderer->material = topMaterials;
    // With no config the list is empty: nothing is granted, but Reveal still runs and clears the
    // cell.
    itemDatas = treasureConfig != nullptr ? treasureManager->GetItemDatas(*treasureConfig, *itemsManager)
                                          : std::vector<ItemData>{};

    // Returns a pointer into `itemDatas`, so that list must not change while the result is in use.
    // Further items of the same type are not looked at.
    auto first = [this](ItemType type) -> const ItemData* {
        const auto it =
            std::find_if(itemDatas.begin(), itemDatas.end(), [type](const ItemData& i) { return i.Type == type; });
        return it != itemDatas.end() ? &*it : nullptr;
    };
    grantedItems.clear();
    int coins = 0, meta = 0, baseParts = 0, towerParts = 0, chests = 0;
    // Coins bypass AddItem and reach the currency manager only after the delay, yet they are
    // listed in `grantedItems` at once.
    if (const ItemData* coin = first(ItemType::Coin)) {
        coins = coin->Amount;
        grantedItems.push_back(*coin);
        StartCoroutine(GrantCoinsLater(coins));
    }
    // Each type is paired with the address of its counter, so one loop fills all three; a type
    // that was not drawn leaves its counter at 0 and gets no line.
    for (auto [type, amount] : {std::pair{ItemType::Meta, &meta}, std::pair{ItemType::BaseParts, &baseParts},
                                std::pair{ItemType::Chest, &chests}}) {
        const ItemData* item = first(type);
        if (item == nullptr) continue;
        *amount = item->Amount;
        itemsManager->AddItem(*item);  // a chest item adds one chest of its id, whatever it drew
        grantedItems.push_back(*item);
    }
    // Unlike the other kinds, every tower-parts item counts. Items of 3 and 2 make two entries in
    // `grantedItems` but one line, "+5".
    for (const ItemData& item : itemDatas) {
        if (item.Type != ItemType::TowerParts) continue;
        towerParts += item.Amount;
        TowerType asked{};
        TryParseNameOrNumber(ToText(item.Data), asked);
        // The item is made anew because the tower type may be exchanged for another; the amount
        // drawn is then carried over.
        ItemData parts = itemsManager->CreateItem(
            ItemType::TowerParts, itemsManager->CheckAndChangeTowerPartTypeIfNeeded(asked), false, false);
        parts.Amount = item.Amount;
        itemsManager->AddItem(parts);
        grantedItems.push_back(parts);
    }
    progressManager->SaveAll();
    Debugger::Log(
        "Treasure " + std::to_string(fieldHex->TreasureId) + " opened: " + ResultRewards::Describe(grantedItems),
        LogsCategory::Log);

    // Holds pointers to this view's own reward fields, in display order and without zero amounts,
    // so Reveal can stack them without gaps.
    std::vector<std::pair<const TreasureReward*, int>> lines;
    for (auto [line, amount] :
         {std::pair{&TreasureRewardCoins, coins}, std::pair{&TreasureRewardMeta, meta},
          std::pair{&TreasureRewardParts, baseParts}, std::pair{&TreasureRewardTowerParts, towerParts},
          std::pair{&TreasureRewardChest, chests}})
        if (amount > 0) lines.emplace_back(line, amount);
    StartCoroutine(Reveal(std::move(lines)));
}

Platform::Routine TreasureView::GrantCoinsLater(int amount) {
    co_await Platform::WaitForSeconds(coinsDelay);
    currencyManager->AddCurrency(CurrencyType::Coin, amount);
}

// The list is taken by value because the coroutine outlives OnPurchase, where the list was built.
Platform::Routine TreasureView::Reveal(std::vector<std::pair<const TreasureReward*, int>> lines) {
    co_await Platform::WaitForSeconds(initialDelay);
    // With the default spacing of 0.7, three lines stand at heights 1.5, 2.2 and 2.9.
    for (size_t i = 0; i < lines.size(); ++i) {
        const TreasureReward* line = lines[i].first;
        // The lines stack upwards in the order they come, whichever kinds the treasure gave.
        if (line->root != nullptr)
            line->root->transform()->SetLocalPosition(
                {0.0f, Look::LinesHeight + lineSpacing * static_cast<float>(i), 0.0f});
        line->Init(lines[i].second);
        HapticFeedback::Play(HapticFeedback::TreasureOpening);
        co_await Platform::WaitForSeconds(betweenLinesDelay);
    }
    // The pause between lines also follows the last one: with the default delays and two lines,
    // hiding starts at 1.0 + 2 * 0.1 + 2.0 = 3.2 seconds.
    co_await Platform::WaitForSeconds(hideDelay);
    if (model != nullptr)
        Platform::Tweens::DOScale(model, model->localScale() * 0.01f, Look::HideTime).SetEase(Platform::Ease::InBack);
    // The lines vanish at once, while the chest is still shrinking.
    for (const auto& [line, amount] : lines)
        if (line->root != nullptr) line->root->SetActive(false);
    if (fieldHex != nullptr) fieldHex->SetSpawnHexType(HexType::Empty);
}

}  // namespace Hexhold
