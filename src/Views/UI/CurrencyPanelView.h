#pragma once
#include <string>

#include "Platform/AnimationCurve.h"
#include "Platform/Framework/Context.h"
#include "Platform/Framework/View.h"
#include "Platform/Routine.h"
#include "Types/CurrencyType.h"

namespace Platform {
class Text;
}

namespace Hexhold {

class CommonOptions;
class CurrencyManager;

// A currency balance on screen (the HUD's coins, the lobby's coins and gems). Gains count up over
// half a second of real time, so they run on while the game is paused; at most `maxKeyValue` is
// counted, a larger gain first jumps. Spending shows at once. The count runs on the world's
// persistent runner so that hiding the counter does not leave it half-way; destroying it stops it.
class CurrencyPanelView : public Platform::Framework::View {
public:
    static constexpr float CountSeconds = 0.5f;

    void Inject(Platform::Framework::Injector& in) override;

    // ---- Editor fields ----
    Platform::Text* currencyText = nullptr;
    Hexhold::CurrencyType currencyType = Hexhold::CurrencyType::Coin;
    // Only the value of its last key is used: the most a gain counts up.
    Platform::AnimationCurve MoneyCountingSpeed = Platform::AnimationCurve::Linear(0.0f, 10.0f, 1.0f, 1000.0f);

    Hexhold::CurrencyType CurrencyType() const { return currencyType; }

    // Takes the count's limit from the curve and makes this counter the place rewards of its
    // currency fly to.
    void Init();
    // Shows `amount`: at once with `noAnim` or when it is below the balance shown so far, else by
    // counting up to it.
    void SetCurrencyText(int amount, bool noAnim);

    float CurrentShowingMoney() const { return currentShowingMoney; }
    int RealMoney() const { return realMoney; }
    int TargetMoney() const { return targetMoney; }
    int MaxKeyValue() const { return maxKeyValue; }
    bool IsCounting() const;
    // What the counter shows.
    const std::string& ShownText() const { return shownText; }

protected:
    void OnDestroy() override;

private:
    Platform::Routine CountTo(float from, int to, float duration);
    void ShowNumber(int value);
    void StopCount();

    CommonOptions* commonOptions = nullptr;
    CurrencyManager* currencyManager = nullptr;

    int maxKeyValue = 1000;
    float currentShowingMoney = 0.0f;
    int realMoney = 0;
    int targetMoney = 0;
    std::string shownText;
    Platform::RoutineHandle animateTextRoutine;
    bool isDestroyed = false;
    int commonOptionsObjectId = 0;
};

}  // namespace Hexhold
