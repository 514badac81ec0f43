#pragma once
#include "Platform/Framework/Context.h"
#include "Platform/Framework/Mediator.h"
#include "Platform/Framework/View.h"
#include "Utils/Signals.h"
#include "Views/UI/TowerSlotUIData.h"

namespace Platform {
class Animator;
class Button;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace Platform

namespace Hexhold {

class Config;
class ItemsManager;
class PriceItem;
class ProgressManager;
struct TowerConfig;
class TowersManager;
class TutorManager;

// One tower kind's card on the upgrade page: its level, the parts gathered towards the next level
// and, once they are enough, the button that pays the parts and the gems for it. A kind not yet
// opened shows the win that opens it; a kind at its last level shows that it is at its maximum.
class TowerUpgradeButtonView : public Platform::Framework::View {
public:
    static constexpr const char* UpgradeTrigger = "upgrade";

    void Inject(Platform::Framework::Injector& in) override;

    // ---- Editor fields ----
    Platform::Button* upgradeButton = nullptr;
    Platform::Image* iconImage = nullptr;
    Platform::Text* towerName = nullptr;
    Platform::Text* lockedTowerName = nullptr;
    Platform::Text* levelToUnlockTowerText = nullptr;
    Platform::Text* levelText = nullptr;
    Platform::GameObject* lockingOverlay = nullptr;
    Platform::GameObject* unlockedPartParent = nullptr;
    Platform::GameObject* maxText = nullptr;
    Platform::GameObject* metaPriceArrow = nullptr;
    Platform::GameObject* upgradeButtonDarken = nullptr;
    Platform::GameObject* levelParent = nullptr;
    PriceItem* towerPartsPrice = nullptr;
    PriceItem* metaPrice = nullptr;
    Platform::Text* towerPartsPriceText = nullptr;  // what the two price items show
    Platform::Text* metaPriceText = nullptr;
    Platform::Slider* towerPartsCounterSlider = nullptr;
    Platform::Animator* buttonAnimator = nullptr;
    Platform::GameObject* notEnoughMetaPriceButtonState = nullptr;

    void Init(const TowerSlotUIData& data);
    void UpdateTexts();
    void UpdatePricesColor();
    // Pays both prices and raises the kind's level, or changes nothing when either is short.
    void OnUpgradeButtonClicked();

    TowerType Type() const { return towerType; }
    bool IsMaxLevel() const { return isMaxLevel; }

protected:
    void OnDestroy() override;

private:
    int Level() const;
    bool IsOpened() const;
    void SetUpPrices();
    void Listen(bool listen);

    OnItemAmountUpdatedSignal* onItemAmountUpdatedSignal = nullptr;
    OnCurrencyAmountUpdatedSignal* onCurrencyAmountUpdatedSignal = nullptr;
    ProgressManager* progressManager = nullptr;
    TutorManager* tutorManager = nullptr;
    ItemsManager* itemsManager = nullptr;
    TowersManager* towersManager = nullptr;
    Config* config = nullptr;

    TowerType towerType = TowerType::MachineGun;
    const TowerConfig* towerConfig = nullptr;
    bool isMaxLevel = false;
    bool listening = false;
    int clickListener = 0;
};

class TowerUpgradeButtonMediator : public Platform::Framework::MediatorOf<TowerUpgradeButtonView> {};

}  // namespace Hexhold
