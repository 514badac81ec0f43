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
#include "Platform/Rendering/Materials.h"
#include "Platform/Rendering/MeshRenderer.h"
#include "Platform/Rendering/SpriteRenderer.h"
#include "Platform/Rendering/TextMesh.h"
#include "Platform/Transform.h"
#include "Platform/Tween/Tweens.h"
#include "ScriptableObjects/TreasureConfig.h"
#include "Utils/Debugger/Debugger.h"
#include "Utils/HapticFeedback.h"
#include "Utils/Palette.h"
#include "Views/FieldHex.h"
#include "Views/Panels/ResultRewards.h"
#include "Views/UI/ReceiveItemView.h"

namespace Hexhold {

namespace {
// ---- The treasure's look: a small chest on the cell, its lid on a hinge at the back ----
namespace Look {
constexpr float GroundHeight = 0.1f;  // the top of the cell's prism
constexpr float LinesHeight = 1.5f;   // the first reward line, clear of the price labels around
constexpr float LineTextSize = 6.0f;
constexpr float LineIconSize = 0.5f;
constexpr float ModelScale = 1.3f;
constexpr float AppearTime = 0.4f;
constexpr float OpenTime = 0.35f;
constexpr float HideTime = 0.3f;
constexpr float LidOpenAngle = -110.0f;
constexpr const char* Box = "TreasureBox";
constexpr const char* LidClosed = "TreasureLid";
constexpr const char* BoxOpened = "TreasureBoxOpened";
constexpr const char* LidOpened = "TreasureLidOpened";
constexpr const char* Lock = "TreasureLock";

void DefineMaterials() {
    Platform::Materials& materials = Platform::Materials::Current();
    materials.Define(Box, Palette::ChestWooden);
    materials.Define(LidClosed, Palette::ChestWooden);
    Platform::Material lock{Palette::Gold};
    lock.emission = Palette::GoldGlint;
    materials.Define(Lock, lock);
    // Once open, the chest glows from inside.
    Platform::Material opened{Palette::ChestGolden};
    opened.emission = Palette::OpenedTreasureGlow;
    materials.Define(BoxOpened, opened);
    materials.Define(LidOpened, opened);
}

Platform::MeshRenderer* Part(const char* name, Platform::Transform* parent, const char* material,
                             Platform::Vector3 position, Platform::Vector3 scale) {
    Platform::GameObject* go = Platform::GameObject::Create(name, parent);
    go->transform()->localPosition = position;
    go->transform()->localScale = scale;
    return go->AddComponent<Platform::MeshRenderer>(Platform::PrimitiveMesh::Box, material);
}

// A reward line: the icon of its kind to the left of its "+amount".
TreasureReward Line(const char* name, Platform::Transform* parent, const ItemData& kind) {
    TreasureReward line;
    line.root = Platform::GameObject::Create(name, parent);
    Platform::GameObject* textObject = Platform::GameObject::Create("Text", line.root->transform());
    textObject->transform()->localPosition = {0.25f, 0.0f, 0.0f};
    line.text = textObject->AddComponent<Platform::TextMesh>();
    line.text->fontSize = LineTextSize;
    line.text->bold = true;
    line.text->billboard = true;
    const ReceiveItemView::IconLook look = ReceiveItemView::LookOf(kind);
    line.text->color = look.color;
    Platform::GameObject* icon = Platform::GameObject::Create("Icon", line.root->transform());
    icon->transform()->localPosition = {-0.55f, 0.0f, 0.0f};
    auto* sprite = icon->AddComponent<Platform::SpriteRenderer>(Platform::SpriteShapeName(look.shape));
    sprite->color = look.color;
    sprite->size = {LineIconSize, LineIconSize};
    sprite->billboard = true;
    line.root->SetActive(false);
    return line;
}
}  // namespace Look
}  // namespace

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

void TreasureView::OnDestroy() {
    if (fieldHex != nullptr)
        fieldHex->OnVisibilityStateChangedSignal.RemoveListener(this, &TreasureView::ProcessHexStateChange);
    for (Platform::Transform* t : {model, lid})
        if (t != nullptr) Platform::Tweens::Kill(t);
}

void TreasureView::Init(FieldHex* hex, const TreasureConfig* config) {
    fieldHex = hex;
    treasureConfig = config;
    if (fieldHex == nullptr) {
        Platform::Log::Error(gameObject()->name + ": a treasure was placed without its cell");
        return;
    }
    fieldHex->OnVisibilityStateChangedSignal.AddListener(this, &TreasureView::ProcessHexStateChange);
    fieldHex->SetTreasurePricePosition();
    if (model != nullptr) model->gameObject()->SetActive(false);
    ProcessHexStateChange();
}

void TreasureView::ProcessHexStateChange() {
    if (fieldHex == nullptr) return;
    switch (fieldHex->VisibilityState()) {
        case HexVisibilityState::Visible:
        case HexVisibilityState::CanBePurchased: Appear(); break;
        case HexVisibilityState::Purchased:
            if (purchased) break;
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
    if (appeared || model == nullptr) return;
    appeared = true;
    model->gameObject()->SetActive(true);
    const Platform::Vector3 size = model->localScale;
    model->localScale = size * 0.01f;
    Platform::Tweens::DOScale(model, size, Look::AppearTime).SetEase(Platform::Ease::OutBack);
    BecameVisibleSignal.Dispatch();
}

void TreasureView::OnPurchase() {
    purchased = true;
    treasureManager->MarkAsOpened(fieldHex->LocalTreasureId());
    if (bottomRenderer != nullptr && !bottomMaterials.empty()) bottomRenderer->material = bottomMaterials;
    if (topRenderer != nullptr && !topMaterials.empty()) topRenderer->material = topMaterials;
    itemDatas = treasureConfig != nullptr ? treasureManager->GetItemDatas(*treasureConfig, *itemsManager)
                                          : std::vector<ItemData>{};

    auto first = [this](ItemType type) -> const ItemData* {
        const auto it = std::find_if(itemDatas.begin(), itemDatas.end(), [type](const ItemData& i) { return i.Type == type; });
        return it != itemDatas.end() ? &*it : nullptr;
    };
    grantedItems.clear();
    int coins = 0, meta = 0, baseParts = 0, towerParts = 0, chests = 0;
    if (const ItemData* coin = first(ItemType::Coin)) {
        coins = coin->Amount;
        grantedItems.push_back(*coin);
        StartCoroutine(GrantCoinsLater(coins));
    }
    for (auto [type, amount] : {std::pair{ItemType::Meta, &meta}, std::pair{ItemType::BaseParts, &baseParts},
                                std::pair{ItemType::Chest, &chests}}) {
        const ItemData* item = first(type);
        if (item == nullptr) continue;
        *amount = item->Amount;
        itemsManager->AddItem(*item);  // a chest item adds one chest of its id, whatever it drew
        grantedItems.push_back(*item);
    }
    for (const ItemData& item : itemDatas) {
        if (item.Type != ItemType::TowerParts) continue;
        towerParts += item.Amount;
        TowerType asked{};
        TryParseNameOrNumber(ToText(item.Data), asked);
        ItemData parts = itemsManager->CreateItem(ItemType::TowerParts,
                                                  itemsManager->CheckAndChangeTowerPartTypeIfNeeded(asked), false, false);
        parts.Amount = item.Amount;
        itemsManager->AddItem(parts);
        grantedItems.push_back(parts);
    }
    progressManager->SaveAll();
    Debugger::Log("Treasure " + std::to_string(fieldHex->TreasureId) + " opened: " + ResultRewards::Describe(grantedItems),
                  LogsCategory::Log);

    std::vector<std::pair<const TreasureReward*, int>> lines;
    for (auto [line, amount] : {std::pair{&TreasureRewardCoins, coins}, std::pair{&TreasureRewardMeta, meta},
                                std::pair{&TreasureRewardParts, baseParts}, std::pair{&TreasureRewardTowerParts, towerParts},
                                std::pair{&TreasureRewardChest, chests}})
        if (amount > 0) lines.emplace_back(line, amount);
    StartCoroutine(Reveal(std::move(lines)));
}

Platform::Routine TreasureView::GrantCoinsLater(int amount) {
    co_await Platform::WaitForSeconds(coinsDelay);
    currencyManager->AddCurrency(CurrencyType::Coin, amount);
}

Platform::Routine TreasureView::Reveal(std::vector<std::pair<const TreasureReward*, int>> lines) {
    co_await Platform::WaitForSeconds(initialDelay);
    for (size_t i = 0; i < lines.size(); ++i) {
        const TreasureReward* line = lines[i].first;
        // The lines stack upwards in the order they come, whichever kinds the treasure gave.
        if (line->root != nullptr)
            line->root->transform()->localPosition = {0.0f, Look::LinesHeight + lineSpacing * static_cast<float>(i), 0.0f};
        line->Init(lines[i].second);
        HapticFeedback::Play(HapticFeedback::TreasureOpening);
        co_await Platform::WaitForSeconds(betweenLinesDelay);
    }
    co_await Platform::WaitForSeconds(hideDelay);
    if (model != nullptr)
        Platform::Tweens::DOScale(model, model->localScale * 0.01f, Look::HideTime).SetEase(Platform::Ease::InBack);
    for (const auto& [line, amount] : lines)
        if (line->root != nullptr) line->root->SetActive(false);
    if (fieldHex != nullptr) fieldHex->SetSpawnHexType(HexType::Empty);
}

std::shared_ptr<Platform::Prefab> TreasureView::Template() {
    auto prefab = std::make_shared<Platform::Prefab>();
    prefab->name = "Treasure";
    prefab->build = [](Platform::Transform* parent) {
        Look::DefineMaterials();
        Platform::GameObject* root = Platform::GameObject::Create("Treasure", parent);
        Platform::GameObject* model = Platform::GameObject::Create("Model", root->transform());
        model->transform()->localPosition = {0.0f, Look::GroundHeight, 0.0f};
        model->transform()->localScale = {Look::ModelScale, Look::ModelScale, Look::ModelScale};
        Platform::MeshRenderer* box =
            Look::Part("Bottom", model->transform(), Look::Box, {0.0f, 0.14f, 0.0f}, {0.5f, 0.28f, 0.34f});
        // The hinge runs along the box's back top edge; the lid hangs forward from it.
        Platform::GameObject* hinge = Platform::GameObject::Create("Hinge", model->transform());
        hinge->transform()->localPosition = {0.0f, 0.28f, 0.17f};
        Platform::MeshRenderer* top =
            Look::Part("Top", hinge->transform(), Look::LidClosed, {0.0f, 0.06f, -0.17f}, {0.54f, 0.12f, 0.36f});
        Look::Part("Lock", top->transform(), Look::Lock, {0.0f, -0.3f, -0.55f}, {0.2f, 0.8f, 0.12f});

        auto* view = root->AddComponent<TreasureView>();
        view->model = model->transform();
        view->lid = hinge->transform();
        view->bottomRenderer = box;
        view->topRenderer = top;
        view->bottomMaterials = Look::BoxOpened;
        view->topMaterials = Look::LidOpened;
        auto kind = [](ItemType type, ItemDataValue data = {}) {
            ItemData item;
            item.Type = type;
            item.Data = data;
            return item;
        };
        Platform::Transform* lines = root->transform();
        view->TreasureRewardCoins = Look::Line("TreasureRewardCoins", lines, kind(ItemType::Coin));
        view->TreasureRewardMeta = Look::Line("TreasureRewardMeta", lines, kind(ItemType::Meta));
        view->TreasureRewardParts = Look::Line("TreasureRewardParts", lines, kind(ItemType::BaseParts));
        view->TreasureRewardTowerParts = Look::Line("TreasureRewardTowerParts", lines, kind(ItemType::TowerParts));
        view->TreasureRewardChest = Look::Line("TreasureRewardChest", lines, kind(ItemType::Chest));
        return root;
    };
    return prefab;
}

}  // namespace Hexhold
