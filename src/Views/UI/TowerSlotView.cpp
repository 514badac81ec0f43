/*
 * Turns taps and drags on a build slot into a tower on the map. A tap sets isWaitingForBuild and a
 * later touch end tries the hex under it, while a drag sets startDragging and tries at the drop;
 * both end in TryBuildTowerFromScreenPosition, which checks the hex and the coins, pays and
 * spawns. The lit hexes belong to the shared hexManager, so each path has to put them out when it
 * ends. Prepare comes before all this, since it subscribes the slot to the touch, coin, skill and
 * tutorial signals.
 */
#include "Views/UI/TowerSlotView.h"

#include <algorithm>
#include <string>

#include "Managers/CurrencyManager.h"
#include "Managers/HexManager.h"
#include "Managers/ProgressManager.h"
#include "Managers/SkillsManager.h"
#include "Managers/TouchManager.h"
#include "Managers/TowersManager.h"
#include "Managers/TutorManager.h"
#include "Options/Config.h"
#include "Platform/Camera.h"
#include "Platform/EventSystem.h"
#include "Platform/GameObject.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Transform.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Utils/Debugger/Debugger.h"
#include "Views/FieldHex.h"
#include "Views/UI/Icons.h"

namespace Hexhold {

namespace {
// How far the build ray reaches from the camera.
constexpr float BuildRayLength = 100.0f;
const Platform::Color UnaffordablePriceColor(1.0f, 0.0f, 0.0f, 1.0f);

// Accepts an editor field left unset, and skips objects already in the wanted state, so the
// refresh on every coin change does not switch them again.
void SetActive(Platform::GameObject* go, bool active) {
    if (go != nullptr && go->activeSelf() != active) go->SetActive(active);
}
}  // namespace

void TowerSlotView::Inject(Platform::Framework::Injector& in) {
    in(currencyManager);
    in(progressManager);
    in(towersManager);
    in(hexManager);
    in(tutorManager);
    in(skillsManager);
    in(touchManager);
    in(config);
    in(onTouchEndSignal);
    in(onTouchMovedSignal);
    in(onPlayerSkillAcquiredSignal);
    in(onCurrencyAmountUpdatedSignal);
    in(onTutorStageChangeSignal);
}

void TowerSlotView::Start() { Prepare(); }

void TowerSlotView::Prepare() {
    if (prepared) return;
    prepared = true;
    canvas = Platform::Canvas::FindParentCanvas(gameObject());
    Platform::Transform* parent = transform()->parent();
    // The search starts at the parent, so a group on the slot itself is passed over and a drag
    // switches raycasts for the group around it.
    canvasGroup = parent != nullptr ? parent->gameObject()->GetComponentInParent<Platform::CanvasGroup>() : nullptr;
    // Must be read before UpdatePriceColor below, which may paint the text red; read later, red
    // could be taken for the normal colour.
    if (costText != nullptr) startPriceColor = costText->color;
    if (iconRectTransform != nullptr) originalPosition = iconRectTransform->anchoredPosition;
    // Has to be settled before SubscribeToCallbacks, which reads it to decide whether to listen to
    // stage changes.
    listensToTutor = IsTutorLevel() && index == 0;
    SubscribeToCallbacks(true);
    UpdatePriceColor();
    // The tutorial announces stage 0 as soon as the HUD has loaded, before the panel sets its
    // slots up: a stage already running is applied now.
    if (listensToTutor) ProcessTutorStageChange(&tutorManager->CurrentStageInfo);
}

void TowerSlotView::OnDestroy() { SubscribeToCallbacks(false); }

void TowerSlotView::SubscribeToCallbacks(bool subscribe) {
    // Makes repeated calls harmless. A view destroyed before Prepare ran also returns here,
    // without touching the signals.
    if (subscribe == subscribed) return;
    subscribed = subscribe;
    if (subscribe) {
        onPlayerSkillAcquiredSignal->AddListener(this, &TowerSlotView::ProcessSkillAcquired);
        onTouchEndSignal->AddListener(this, &TowerSlotView::ProcessTouchEnd);
        onTouchMovedSignal->AddListener(this, &TowerSlotView::CancelBuilding);
        onCurrencyAmountUpdatedSignal->AddListener(this, &TowerSlotView::UpdatePriceColor);
        if (listensToTutor) onTutorStageChangeSignal->AddListener(this, &TowerSlotView::ProcessTutorStageChange);
        return;
    }
    onPlayerSkillAcquiredSignal->RemoveListener(this, &TowerSlotView::ProcessSkillAcquired);
    onTouchEndSignal->RemoveListener(this, &TowerSlotView::ProcessTouchEnd);
    onTouchMovedSignal->RemoveListener(this, &TowerSlotView::CancelBuilding);
    onCurrencyAmountUpdatedSignal->RemoveListener(this, &TowerSlotView::UpdatePriceColor);
    onTutorStageChangeSignal->RemoveListener(this, &TowerSlotView::ProcessTutorStageChange);
}

void TowerSlotView::Update() { blockPointerUpForOneFrame = false; }

// ---- Set-up and read-outs ----

void TowerSlotView::Setup(const TowerSlotUIData& data) {
    // If Setup comes before Start, the subscriptions and the saved colour and position must be in
    // place before the slot is filled in.
    Prepare();
    towerType = data.TowerType;
    for (Platform::Image* icon : {iconImage, iconDraggingImage}) Icons::Show(Icons::Tower(towerType), icon);
    const auto& opened = progressManager->OpenedTowers;
    isLocked = std::find(opened.begin(), opened.end(), towerType) == opened.end();
    SetActive(lockingOverlay, isLocked);
    if (isLocked) {
        const TowerConfig* tower = config->BalanceConfig().GetTowerConfig(towerType);
        // A kind the balance does not list reads as stage 0 instead of dereferencing null.
        const int winLevel = tower != nullptr ? tower->WinLevelToUnlock : 0;
        if (levelToUnlockText != nullptr)
            levelToUnlockText->text = "Win stage " + std::to_string(winLevel) + " to unlock";
        SetActive(levelParent, false);
        if (costText != nullptr) SetActive(costText->gameObject(), false);
    }
    // The pricing in Prepare may have used the default kind, so the colour is worked out again now
    // that towerType and isLocked are set.
    UpdatePriceColor();
    UpdateTexts();
}

int TowerSlotView::PriceForBuildTower() const { return towersManager->GetBuildPrice(towerType); }

bool TowerSlotView::IsLocked() const { return isLocked; }

void TowerSlotView::UpdateTexts() {
    const auto level = progressManager->TowerLevels.find(towerType);
    // Stored levels count from 0 and a kind without an entry counts as 0, so no entry shows "lvl
    // 1" and a stored 2 shows "lvl 3".
    const int metaLevel = level != progressManager->TowerLevels.end() ? level->second : 0;
    if (levelText != nullptr) levelText->text = "lvl " + std::to_string(metaLevel + 1);
    if (costText != nullptr) costText->text = "<sprite=0> " + std::to_string(PriceForBuildTower());
}

void TowerSlotView::ProcessSkillAcquired(std::type_index) { UpdateTexts(); }

void TowerSlotView::UpdatePriceColor() {
    isEnoughCurrency = currencyManager->IsEnoughCurrency(CurrencyType::Coin, PriceForBuildTower());
    if (costText != nullptr) costText->color = isEnoughCurrency ? startPriceColor : UnaffordablePriceColor;
    // In the tutorial ProcessTutorStageChange decides the darkening, and a locked slot has its own
    // overlay, so coins change it in neither case.
    if (!IsTutorLevel() && !isLocked) SetActive(notEnoughCoinsDarken, !isEnoughCurrency);
    // Ends only a wait begun by a tap. A running drag goes on, and the price is checked again at
    // the drop.
    if (!isEnoughCurrency) CancelBuilding();
}

// ---- Taking a tower by tap ----

void TowerSlotView::OnPointerDown(Platform::PointerEventData&) {}

void TowerSlotView::OnPointerUp(Platform::PointerEventData& data) {
    // The release that ends a drag is no tap: it neither takes a tower nor selects the slot (a
    // drag that took nothing, from a locked slot say, included).
    if (data.dragging || startDragging || blockPointerUpForOneFrame) return;
    if (!isLocked && isEnoughCurrency) {
        // As a drag does: the tutorial moves to its build stage first, so the cells that light
        // are those that stage builds on.
        if (IsTutorLevel()) tutorManager->ProcessEvent(TutorEvent::TowerTaken);
        hexManager->HighLightHexAvailableForBuilding(true);
        isWaitingForBuild = true;
        ApplyBackSprite(pressedBGSprite);
        SetActive(pressedHighLight, true);
        SetShowingTipStateSignal.Dispatch(true);
    }
    // Sent after the waiting flag is set: the panel's listener reads IsWaitingForBuild to tell
    // whether this slot has taken over the lit hexes or the other slots must put them out.
    OnClickedSignal.Dispatch(this);
}

// The second half of building by tap. Every touch end arrives here, so a slot that is not waiting
// must ignore it.
void TowerSlotView::ProcessTouchEnd() {
    if (!isWaitingForBuild) return;
    const Platform::Vector3& touch = touchManager->ScreenTouchPosition;
    const bool built = TryBuildTowerFromScreenPosition(Platform::Vector2(touch.x, touch.y));
    // In the tutorial a miss keeps the slot waiting, so the player can try the right hex.
    if (!IsTutorLevel() || built) CancelBuilding();
}

// ---- Taking a tower by drag ----

void TowerSlotView::OnBeginDrag(Platform::PointerEventData& data) {
    if (isLocked || !isEnoughCurrency) return;
    if (IsTutorLevel()) tutorManager->ProcessEvent(TutorEvent::TowerTaken);
    // Read again in case the icon has moved since Prepare; OnEndDrag puts it back at this
    // position.
    if (iconRectTransform != nullptr) originalPosition = iconRectTransform->anchoredPosition;
    // The drop must reach the map through the panel.
    if (canvasGroup != nullptr) canvasGroup->blocksRaycasts = false;
    hexManager->HighLightHexAvailableForBuilding(true);
    startDragging = true;
    SetShowingTipStateSignal.Dispatch(true);
    // Shows and places the icon at once instead of at the next move. It must follow startDragging,
    // without which OnDrag returns early.
    OnDrag(data);
}

void TowerSlotView::OnDrag(Platform::PointerEventData& data) {
    if (isLocked || !startDragging || iconRectTransform == nullptr) return;
    SetIconShown(true);
    // The whole way from the press, so the icon stays under the finger from the first move on
    // (the moves below the drag threshold count too).
    const float scale = canvas != nullptr ? Platform::Canvas::ScaleFactor() : 1.0f;
    // The pointer positions are in screen pixels and the icon's in canvas units, hence the
    // division. At a scale of 2, a finger that went from x 100 to x 160 moves the icon by 30.
    iconRectTransform->anchoredPosition = originalPosition + (data.position - data.pressPosition) / scale;
    ShowMergePreview(HexUnder(data.position));
}

void TowerSlotView::ShowMergePreview(FieldHex* hex) {
    std::vector<FieldHex*> group;
    // Only a lit hex is asked for its merge group. Over an unlit hex, the interface or empty
    // ground the group stays empty, which clears the rings.
    if (hex != nullptr && hex->IsHighlightedForBuilding()) group = towersManager->MergeGroupOfBuild(hex, towerType);
    // A cell ringed before may have gone with its level meanwhile: only the map's own are touched.
    const std::vector<FieldHex*>& cells = hexManager->AllHexes;
    // Puts out only the rings that are no longer wanted. With A and B ringed and a new group of B
    // and C, A goes out here and the next loop rings B and C.
    for (FieldHex* shown : mergePreview)
        if (std::find(group.begin(), group.end(), shown) == group.end() &&
            std::find(cells.begin(), cells.end(), shown) != cells.end())
            shown->ShowMergePreview(false);
    for (FieldHex* cell : group) cell->ShowMergePreview(true);
    // Remembered for the next move, which compares its group with this one. OnEndDrag passes null,
    // so the list is empty again after a drag.
    mergePreview = std::move(group);
}

void TowerSlotView::OnEndDrag(Platform::PointerEventData& data) {
    // A drag that OnBeginDrag refused changed nothing, so there is nothing to restore. Coins are
    // not tested here, because a drag that ran short of them still needs the clean-up below.
    if (isLocked || !startDragging) return;
    // Restored before the build attempt, so HexUnder tests the drop with the panel blocking
    // raycasts again.
    if (canvasGroup != nullptr) canvasGroup->blocksRaycasts = true;
    ShowMergePreview(nullptr);
    const bool built = TryBuildTowerFromScreenPosition(data.position);
    // TowerTaken was reported when the drag began, so the tutorial also has to hear that the tower
    // was dropped without being built.
    if (!built && IsTutorLevel()) tutorManager->ProcessEvent(TutorEvent::TowerDropFailed);
    if (iconRectTransform != nullptr) iconRectTransform->anchoredPosition = originalPosition;
    SetIconShown(false);
    hexManager->HighLightHexAvailableForBuilding(false);
    // The release of this same gesture may arrive after startDragging is cleared. This flag keeps
    // OnPointerUp from taking it for a tap until the next Update lowers it.
    blockPointerUpForOneFrame = true;
    startDragging = false;
    SetShowingTipStateSignal.Dispatch(false);
}

// ---- Building ----

bool TowerSlotView::TryBuildTowerFromScreenPosition(Platform::Vector2 screenPosition) {
    const std::string slotName = "Tower slot " + std::to_string(index);
    // Shared exit of every refusal. It reads the coins when called, so the log gives the current
    // amount, such as "Tower slot 2 built nothing, 40 coins left".
    auto nothingBuilt = [&] {
        Debugger::Log(slotName + " built nothing, " +
                          std::to_string(currencyManager->GetCurrencyAmount(CurrencyType::Coin)) + " coins left",
                      LogsCategory::Log);
        return false;
    };
    FieldHex* hex = HexUnder(screenPosition);
    if (hex == nullptr) return nothingBuilt();
    if (!hex->IsHighlightedForBuilding()) {
        // Matters only to a slot waiting after a tap. For a plain drag the call returns at once,
        // and OnEndDrag puts the highlight out.
        if (!IsTutorLevel()) CancelBuilding();
        return nothingBuilt();
    }
    // In the tutorial a lit hex is not enough: it must also be one the current stage allows.
    if (IsTutorLevel() && !hex->CanBuildDuringTutorStep(CurrentTutorStage())) return nothingBuilt();
    // Read once, so that the check, the payment and the log agree; after the spawn the same call
    // may give the higher price of the next tower.
    const int price = PriceForBuildTower();
    // The coins may have gone since the tower was taken; the refusal is logged as every refusal.
    if (!currencyManager->IsEnoughCurrency(CurrencyType::Coin, price)) {
        currencyManager->RemoveCurrency(CurrencyType::Coin, price);
        return nothingBuilt();
    }
    currencyManager->RemoveCurrency(CurrencyType::Coin, price);
    towersManager->SpawnTower(hex, towerType, true);
    Debugger::Log(slotName + " built " + ToString(towerType) + " on (" + std::to_string(hex->CoordinatesX) + ", " +
                      std::to_string(hex->CoordinatesY) + ") for " + std::to_string(price) + " coins, " +
                      std::to_string(currencyManager->GetCurrencyAmount(CurrencyType::Coin)) + " coins left",
                  LogsCategory::Log);
    // The surcharge grows with each tower of the kind, so the text is refreshed only after the
    // spawn.
    UpdateTexts();
    CancelBuilding();
    return true;
}

FieldHex* TowerSlotView::HexUnder(Platform::Vector2 screenPosition) const {
    // What the interface covers is not the map: a drop on the panel or the top bar builds nothing.
    if (Platform::EventSystem::IsPointerOverUI(screenPosition)) return nullptr;
    Platform::Camera* camera = Platform::Camera::main();
    if (camera == nullptr) return nullptr;
    const Platform::Ray ray = camera->ScreenPointToRay(screenPosition);
    Platform::RaycastHit hit;
    // Only colliders on the hex layers count, and nothing farther than BuildRayLength is hit.
    if (!Platform::Physics::Raycast(ray, hit, BuildRayLength, hexLayerMask)) return nullptr;
    // The FieldHex is looked for on the parent of the collider that was hit. A collider without a
    // parent, or a parent without the component, gives null, which callers treat as no hex.
    Platform::Transform* parent = hit.transform() != nullptr ? hit.transform()->parent() : nullptr;
    return parent != nullptr ? parent->gameObject()->GetComponent<FieldHex>() : nullptr;
}

// ---- Cancelling ----

void TowerSlotView::CancelBuilding() {
    // Touch moves and coin changes call this on every slot. Without the check, an idle slot would
    // put out the hexes that a drag or another slot has lit.
    if (!isWaitingForBuild) return;
    if (KeepsWaitingForTutor()) return;
    SetIsWaitingForBuildFalse();
    SetShowingTipStateSignal.Dispatch(false);
    hexManager->HighLightHexAvailableForBuilding(false);
}

// The panel calls this when another slot has taken over. Putting the highlight out here would
// darken the hexes that slot now waits for.
void TowerSlotView::SetIsWaitingForBuildFalse() {
    isWaitingForBuild = false;
    ApplyBackSprite(unpressedBGSprite);
    SetActive(pressedHighLight, false);
}

// ---- Tutorial ----

void TowerSlotView::ProcessTutorStageChange(TutorStageInfo* stageInfo) {
    if (stageInfo == nullptr || stageInfo->CurrentState != TutorStageInfo::State::Started) return;
    const TutorStageRule* rule = TutorStageRules::Find(stageInfo->TutorType, stageInfo->StageNum);
    // A stage without a rule, or with one that leaves slots alone, keeps the darkening the earlier
    // stage set.
    if (rule == nullptr || rule->Slot == TutorSlotLook::Unchanged) return;
    SetActive(notEnoughCoinsDarken, rule->Slot == TutorSlotLook::Dark);
}

bool TowerSlotView::IsTutorLevel() const { return progressManager->IsTutorLevel(); }

int TowerSlotView::CurrentTutorStage() const { return tutorManager->CurrentStageInfo.StageNum; }

bool TowerSlotView::KeepsWaitingForTutor() const {
    if (!IsTutorLevel()) return false;
    const TutorStageRule* rule = tutorManager->CurrentRule();
    // A stage without a rule does not hold the slot, so its waiting can be cancelled as in a
    // normal level.
    return rule != nullptr && rule->KeepsSlotWaiting;
}

// ---- Look ----

void TowerSlotView::ApplyBackSprite(const Platform::Sprite& sprite) {
    if (towerBackImage == nullptr) return;
    towerBackImage->shape = sprite.shape;
    towerBackImage->color = sprite.color;
}

void TowerSlotView::SetIconShown(bool shown) {
    if (iconRectTransform != nullptr) SetActive(iconRectTransform->gameObject(), shown);
}

}  // namespace Hexhold
