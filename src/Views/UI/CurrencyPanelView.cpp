/*
 * Shows a currency balance as text and counts gains up to it. Init comes first, after injection:
 * it reads the counting limit and registers this counter's transform in the common options.
 * SetCurrencyText then either writes the amount outright or starts CountTo, replacing a count
 * still running. OnDestroy stops the count and withdraws the transform.
 */
#include "Views/UI/CurrencyPanelView.h"

#include <algorithm>

#include "Managers/CurrencyManager.h"
#include "Options/CommonOptions.h"
#include "Platform/GameObject.h"
#include "Platform/Time.h"
#include "Platform/UI/Text.h"
#include "Platform/World.h"

namespace Hexhold {

void CurrencyPanelView::Inject(Platform::Framework::Injector& in) {
    in(commonOptions);
    in(currencyManager);
}

void CurrencyPanelView::Init() {
    const auto& keys = MoneyCountingSpeed.keys();
    maxKeyValue = keys.empty() ? 0 : int(keys.back().value);
    // The id is kept because OnDestroy may run after the options are gone, when the pointer could
    // no longer be asked.
    commonOptionsObjectId = commonOptions->gameObject() != nullptr ? commonOptions->gameObject()->GetInstanceID() : 0;
    if (currencyType == Hexhold::CurrencyType::Coin) commonOptions->CoinCounter = transform();
    if (currencyType == Hexhold::CurrencyType::Meta) commonOptions->MetaCounter = transform();
}

void CurrencyPanelView::SetCurrencyText(int amount, bool noAnim) {
    if (isDestroyed) return;
    // Spending is judged against the real balance, not the number shown: at a balance of 500 with
    // 120 on screen, a drop to 400 stops the count and shows 400.
    if (noAnim || amount < realMoney) {
        StopCount();
        currentShowingMoney = float(amount);
        realMoney = targetMoney = amount;
        ShowNumber(amount);
        return;
    }
    // Measured from what is shown, so that a gain arriving during a count still counts up at most
    // maxKeyValue.
    if (float(amount) - currentShowingMoney > float(maxKeyValue)) {
        // With a limit of 1000, going from 0 to 5000 jumps to 4000 and counts the last 1000.
        currentShowingMoney = float(amount - maxKeyValue);
        ShowNumber(int(currentShowingMoney));
    }
    realMoney = targetMoney = amount;
    if (currentShowingMoney == float(amount)) return;
    StopCount();
    animateTextRoutine =
        Platform::World::Current().PersistentRunner().Start(CountTo(currentShowingMoney, amount, CountSeconds));
}

Platform::Routine CurrencyPanelView::CountTo(float from, int to, float duration) {
    float elapsed = 0.0f;
    while (elapsed < duration) {
        co_await Platform::NextFrame();
        elapsed += Platform::Time::unscaledDeltaTime();
        currentShowingMoney = from + std::clamp(elapsed / duration, 0.0f, 1.0f) * (float(to) - from);
        ShowNumber(int(currentShowingMoney));
    }
    // Lands on the exact amount whatever the interpolation rounded to, since SetCurrencyText tests
    // the shown value for equality.
    currentShowingMoney = float(to);
    ShowNumber(to);
    animateTextRoutine = {};
}

void CurrencyPanelView::ShowNumber(int value) {
    shownText = std::to_string(value);
    if (currencyText != nullptr) currencyText->text = shownText;
}

bool CurrencyPanelView::IsCounting() const {
    return animateTextRoutine && Platform::World::HasCurrent() &&
           Platform::World::Current().PersistentRunner().IsRunning(animateTextRoutine);
}

void CurrencyPanelView::StopCount() {
    if (animateTextRoutine && Platform::World::HasCurrent())
        Platform::World::Current().PersistentRunner().Stop(animateTextRoutine);
    animateTextRoutine = {};
}

void CurrencyPanelView::OnDestroy() {
    // Set first, so that a later SetCurrencyText cannot start a count for a view that is gone.
    isDestroyed = true;
    StopCount();
    // Rewards must not fly to a counter that is gone. The options may have gone first when the
    // whole world is torn down.
    const bool optionsAlive =
        commonOptionsObjectId == 0 ||
        (Platform::World::HasCurrent() && Platform::World::Current().FindObject(commonOptionsObjectId) != nullptr);
    if (optionsAlive) {
        // Another counter of the same currency may have registered since, and its entry must stay.
        if (commonOptions->CoinCounter == transform()) commonOptions->CoinCounter = nullptr;
        if (commonOptions->MetaCounter == transform()) commonOptions->MetaCounter = nullptr;
    }
}

}  // namespace Hexhold
