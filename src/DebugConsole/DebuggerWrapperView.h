#pragma once
#include <string>

#include "Platform/Framework/Context.h"
#include "Platform/Framework/View.h"
#include "Utils/Signals.h"

namespace Hexhold {

class Config;
class CurrencyManager;
class ProgressManager;
class ScenesLoader;

// The console's hand in the running game: a view of the main scene, so the context hands it the
// parts of the game the console's actions reach. Without a loaded game there is none, and those
// actions do nothing.
class DebuggerWrapperView : public Platform::Framework::View {
public:
    void Inject(Platform::Framework::Injector& in) override {
        in(currencyManager);
        in(scenesLoader);
        in(progressManager);
        in(config);
        in(winLevelSignal);
        in(loseLevelSignal);
        in(shakeCameraSignal);
        in(updateLevelChooserButtonsSignal);
    }

    void WinLevel();
    void LoseLevel();
    void AddCurrency(CurrencyType type, int amount);
    int CurrencyAmount(CurrencyType type) const;
    void ShakeCamera();
    // Every level passed for the rest of this run of the app, every tower a win unlocks opened.
    void UnlockAllLevels();

    ProgressManager& Progress() { return *progressManager; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    CurrencyManager* currencyManager = nullptr;
    ScenesLoader* scenesLoader = nullptr;
    ProgressManager* progressManager = nullptr;
    Config* config = nullptr;
    WinLevelSignal* winLevelSignal = nullptr;
    LoseLevelSignal* loseLevelSignal = nullptr;
    ShakeCameraSignal* shakeCameraSignal = nullptr;
    UpdateLevelChooserButtonsSignal* updateLevelChooserButtonsSignal = nullptr;
};

}  // namespace Hexhold
