#pragma once
#include <typeindex>
#include <vector>

#include "Platform/Framework/Context.h"
#include "Platform/Framework/Mediator.h"
#include "Platform/Framework/Signal.h"
#include "Platform/Framework/View.h"
#include "Platform/Math.h"
#include "Platform/Rendering/Sprites.h"
#include "Platform/UI/PointerEvents.h"
#include "Types/TowerType.h"
#include "Utils/Signals.h"
#include "Views/UI/TowerSlotUIData.h"

namespace Platform {
class Canvas;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Platform

namespace Hexhold {

class Config;
class CurrencyManager;
class FieldHex;
class HexManager;
class ProgressManager;
class SkillsManager;
class TouchManager;
class TowersManager;
class TutorManager;
struct TutorStageInfo;

// One slot of the build panel: the player takes a tower of the slot's kind either by a tap on the
// slot followed by a tap on a lit hex, or by dragging the slot's icon onto one. The slot prices the
// tower (surcharge per tower of the kind built in the level, build discount), shows whether the
// player can pay it, and stays locked while the kind is not opened.
//
// States: locked (never builds) · idle · waiting for a hex (after a tap) · dragging. In the
// tutorial's stages 3 and 7 the waiting cannot be cancelled.
class TowerSlotView : public Platform::Framework::View,
                      public Platform::IPointerDownHandler,
                      public Platform::IPointerUpHandler,
                      public Platform::IBeginDragHandler,
                      public Platform::IDragHandler,
                      public Platform::IEndDragHandler {
public:
    void Inject(Platform::Framework::Injector& in) override;

    // ---- Own signals ----
    // Every release on the slot that is not the end of a drag, locked or not.
    Platform::Framework::Signal<TowerSlotView*> OnClickedSignal;
    // True when a tower is taken from the slot, false when the taking ends.
    Platform::Framework::Signal<bool> SetShowingTipStateSignal;

    // ---- Editor fields, set by the panel's builder ----
    Platform::Image* iconImage = nullptr;
    Platform::Image* iconDraggingImage = nullptr;
    // The dragged icon; hidden when no drag runs.
    Platform::RectTransform* iconRectTransform = nullptr;
    Platform::Text* costText = nullptr;
    Platform::Text* levelText = nullptr;
    Platform::Text* levelToUnlockText = nullptr;
    Platform::GameObject* lockingOverlay = nullptr;
    Platform::GameObject* notEnoughCoinsDarken = nullptr;
    Platform::GameObject* pressedHighLight = nullptr;
    Platform::Image* towerBackImage = nullptr;
    Platform::Sprite pressedBGSprite;
    Platform::Sprite unpressedBGSprite;
    Platform::GameObject* levelParent = nullptr;
    // The physics layers of the hexes' colliders.
    int hexLayerMask = 0;
    // The slot's place in the panel; the tutorial uses slot 0.
    int index = 0;

    // Takes the kind and icon of `data`, locks the slot when the kind is not opened, then shows
    // the price and level.
    void Setup(const TowerSlotUIData& data);
    // "lvl N" and the price.
    void UpdateTexts();
    // The price's colour and the darkening follow the coins held; an unaffordable slot stops
    // waiting.
    void UpdatePriceColor();
    // Leaves the waiting state with the hexes' highlight (refused in tutorial stages 3 and 7).
    void CancelBuilding();
    // Only the flag and the pressed look; the highlight stays.
    void SetIsWaitingForBuildFalse();
    // Builds on the lit hex under the screen point, paying the price; false when nothing was built.
    bool TryBuildTowerFromScreenPosition(Platform::Vector2 screenPosition);

    // The coin price of one more tower of the slot's kind.
    int PriceForBuildTower() const;

    Hexhold::TowerType TowerType() const { return towerType; }
    bool IsLocked() const;
    bool IsWaitingForBuild() const { return isWaitingForBuild; }
    bool IsDragging() const { return startDragging; }
    bool IsEnoughCurrency() const { return isEnoughCurrency; }
    // Where the dragged icon sits when no drag runs.
    Platform::Vector2 IconRestPosition() const { return originalPosition; }

    // ---- Pointer events ----
    // A press does nothing: the slot reacts to the release.
    void OnPointerDown(Platform::PointerEventData& data) override;
    void OnPointerUp(Platform::PointerEventData& data) override;
    void OnBeginDrag(Platform::PointerEventData& data) override;
    void OnDrag(Platform::PointerEventData& data) override;
    void OnEndDrag(Platform::PointerEventData& data) override;

protected:
    void Start() override;
    // The release that ends a drag never counts as a tap past its own frame.
    void Update() override;
    void OnDestroy() override;

private:
    // What the slot does once, when it first runs (its builder sets the fields after creation, so
    // this waits for Setup or Start, whichever comes first).
    void Prepare();
    void SubscribeToCallbacks(bool subscribe);
    void ProcessTouchEnd();
    void ProcessSkillAcquired(std::type_index skillInfoType);
    void ProcessTutorStageChange(TutorStageInfo* stageInfo);
    bool IsTutorLevel() const;
    int CurrentTutorStage() const;
    // In the tutorial level, the stage keeps the slot waiting for a cell.
    bool KeepsWaitingForTutor() const;
    FieldHex* HexUnder(Platform::Vector2 screenPosition) const;
    // Rings the cells of the merge the tower would make on `hex` (none: clears the rings).
    void ShowMergePreview(FieldHex* hex);
    void ApplyBackSprite(const Platform::Sprite& sprite);
    void SetIconShown(bool shown);

    CurrencyManager* currencyManager = nullptr;
    ProgressManager* progressManager = nullptr;
    TowersManager* towersManager = nullptr;
    HexManager* hexManager = nullptr;
    TutorManager* tutorManager = nullptr;
    SkillsManager* skillsManager = nullptr;
    TouchManager* touchManager = nullptr;
    Config* config = nullptr;
    OnTouchEndSignal* onTouchEndSignal = nullptr;
    OnTouchMovedSignal* onTouchMovedSignal = nullptr;
    OnPlayerSkillAcquiredSignal* onPlayerSkillAcquiredSignal = nullptr;
    OnCurrencyAmountUpdatedSignal* onCurrencyAmountUpdatedSignal = nullptr;
    OnTutorStageChangeSignal* onTutorStageChangeSignal = nullptr;

    Hexhold::TowerType towerType = Hexhold::TowerType::MachineGun;
    Platform::Canvas* canvas = nullptr;
    Platform::CanvasGroup* canvasGroup = nullptr;
    bool isWaitingForBuild = false;
    bool blockPointerUpForOneFrame = false;
    bool startDragging = false;
    bool isEnoughCurrency = false;
    std::vector<FieldHex*> mergePreview;  // the cells ringed while the tower is dragged
    bool isLocked = false;
    bool prepared = false;
    bool subscribed = false;
    bool listensToTutor = false;
    Platform::Color startPriceColor = Platform::Color::White();
    Platform::Vector2 originalPosition{0.0f};
};

// Holds only its view.
class TowerSlotMediator : public Platform::Framework::MediatorOf<TowerSlotView> {};

}  // namespace Hexhold
