/*
 * Brings the game up from its first scene: Awake makes the once-only settings, then starts the
 * Preload coroutine, which waits three frames, loads the main scene additively with its progress
 * copied into slider, and unloads the first scene at the end.
 */
#include "Startup/FirstInitializer.h"

#include "Platform/Animator.h"
#include "Platform/SceneManager.h"
#include "Platform/Time.h"
#include "Platform/Tween/Tweens.h"
#include "Utils/Constants.h"
#include "Utils/TimeMeasurement.h"

namespace Hexhold {

bool FirstInitializer::IsFirstInit = true;

void FirstInitializer::Awake() {
    if (IsFirstInit) {
        Platform::Tweens::SetCapacity(TweenCapacity, SequenceCapacity);
        Platform::Time::SetTargetFrameRate(60);
        IsFirstInit = false;
    }
    TimeMeasurement::StartMeasure(MeasurementType::Startup);
    StartCoroutine(Preload());
}

Platform::Routine FirstInitializer::Preload() {
    for (int i = 0; i < 3; ++i) co_await Platform::WaitForEndOfFrame{};
    auto& scenes = Platform::SceneManager::Instance();
    auto load = scenes.LoadSceneAsync(Constants::MainSceneName, Platform::LoadSceneMode::Additive);
    // Without a load the routine ends here and the first scene stays up.
    if (!load) co_return;
    const double started = Platform::Time::realtimeSinceStartupAsDouble();
    if (animator != nullptr) animator->SetEnabled(true);
    while (!load->isDone()) {
        slider = load->progress();
        co_await Platform::NextFrame{};
    }
    slider = 1.0f;
    const double elapsed = Platform::Time::realtimeSinceStartupAsDouble() - started;
    // A load that took 0.7 s waits 1.3 s more here; one of 2 s or longer goes straight on to the
    // 0.2 s pause.
    if (elapsed < 2.0) co_await Platform::WaitForSecondsRealtime(static_cast<float>(2.0 - elapsed));
    co_await Platform::WaitForSecondsRealtime(0.2f);
    scenes.UnloadSceneAsync(Constants::FirstInitScene);
}

}  // namespace Hexhold
