/*
 * Keeps one cover object alive across scene loads and runs its closing in real time. Show raises
 * the cover and resets the slider, Update advances it, and Hide waits, plays the closing
 * animation, lowers the cover and only then dispatches EndLoadingSignal.
 */
#include "Views/ScenesLoaderCover.h"

#include <algorithm>

#include "Platform/Animator.h"
#include "Platform/Time.h"
#include "Platform/World.h"

namespace Hexhold {

ScenesLoaderCover* ScenesLoaderCover::Instance = nullptr;

void ScenesLoaderCover::Awake() {
    Instance = this;
    Platform::DontDestroyOnLoad(gameObject());
    SetShown(false);
}

void ScenesLoaderCover::OnDestroy() {
    // A newer cover may have taken Instance, which must then stay.
    if (Instance == this) Instance = nullptr;
}

void ScenesLoaderCover::SetShown(bool value) {
    shown = value;
    if (cover != nullptr) cover->SetActive(value);
}

void ScenesLoaderCover::Show(bool hideElementsOnSplashScreen) {
    for (Platform::GameObject* go : hideOnSplashScreen) go->SetActive(!hideElementsOnSplashScreen);
    slider = 0.0f;
    SetShown(true);
}

void ScenesLoaderCover::Update() {
    if (shown) slider = std::min(sliderMax, slider + Platform::Time::unscaledDeltaTime());
}

void ScenesLoaderCover::Hide(Platform::AsyncOperationPtr asyncOperation) {
    // Stops an earlier closing, so that EndLoadingSignal is not sent twice.
    StopCoroutine(hideRoutine);
    hideRoutine = StartCoroutine(HideRoutine(std::move(asyncOperation)));
}

Platform::Routine ScenesLoaderCover::HideRoutine(Platform::AsyncOperationPtr asyncOperation) {
    if (asyncOperation)
        co_await Platform::WaitUntil([&asyncOperation] { return asyncOperation->isDone(); });
    else
        co_await Platform::WaitForSecondsRealtime(0.4f);
    if (animator != nullptr) animator->SetTrigger("loaded");
    // Gives the closing animation time before the cover goes.
    co_await Platform::WaitForSecondsRealtime(1.1f);
    SetShown(false);
    EndLoadingSignal.Dispatch();
}

}  // namespace Hexhold
