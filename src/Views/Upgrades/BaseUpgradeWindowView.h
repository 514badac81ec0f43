#pragma once
#include <string>

#include "Platform/Framework/Context.h"
#include "Platform/Framework/Mediator.h"
#include "Platform/Framework/View.h"
#include "Platform/Math.h"
#include "Utils/Signals.h"

namespace Platform {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Platform

namespace Hexhold {

class Config;
class CurrencyManager;
class ItemsManager;
class ProgressManager;

// The base tab: the base's level, its hit points, starting coins and income with the change the
// next level brings, and the button that buys that level with base parts and gems. At the last
// level the window shows its maximum state: no price and no next values.
class BaseUpgradeWindowView : public Platform::Framework::View {
public:
    static constexpr const char* UpgradeTrigger = "upgrade";
    static constexpr const char* RedColor = "#F02121";
    static constexpr const char* GreenColor = "#BBD829";
    static constexpr Platform::Color NotEnoughMetaTextColor{126.0f / 255.0f, 47.0f / 255.0f, 47.0f / 255.0f, 1.0f};

    void Inject(Platform::Framework::Injector& in) override;

    // ---- Editor fields ----
    Platform::Text* levelText = nullptr;
    Platform::Text* hpStatText = nullptr;
    Platform::Text* startCoinsStatText = nullptr;
    Platform::Text* coinsIncomeStatText = nullptr;
    Platform::Button* upgradeBaseButton = nullptr;
    Platform::Animator* upgradeBaseAnimator = nullptr;
    Platform::GameObject* upgradeBaseButtonIncompleteState = nullptr;
    Platform::GameObject* upgradeBaseButtonCompleteState = nullptr;
    Platform::GameObject* upgradeBaseButtonMaxState = nullptr;
    Platform::Text* upgradeBaseButtonIncompleteText = nullptr;
    Platform::Image* upgradeBaseButtonIncompleteFill = nullptr;
    Platform::Text* upgradeBaseButtonCompleteText = nullptr;
    Platform::GameObject* upgradeBaseButtonCompleteInactiveGo = nullptr;
    Platform::GameObject* upgradeBaseButtonCompleteActiveGo = nullptr;
    Platform::GameObject* upgradeBaseButtonCompleteActiveArrow = nullptr;

    void SetUpBaseUpgrade();
    void SetUpStats();
    void SetUpUpgradeButton();
    void ProcessBaseUpgradeButtonClick();
    std::string GetHpStatText() const;
    std::string GetCoinsStartStatText() const;
    std::string GetCoinsIncomeStatText() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // The value at the current level, followed by the next level's change in per cent.
    template <class Field>
    std::string StatText(Field field) const;

    ItemsManager* itemsManager = nullptr;
    CurrencyManager* currencyManager = nullptr;
    ProgressManager* progressManager = nullptr;
    Config* config = nullptr;
    OnBaseUpgradedSignal* onBaseUpgradedSignal = nullptr;
    OnCurrencyAmountUpdatedSignal* onCurrencyAmountUpdatedSignal = nullptr;
    int clickListener = 0;
};

class BaseUpgradeWindowMediator : public Platform::Framework::MediatorOf<BaseUpgradeWindowView> {};

}  // namespace Hexhold
