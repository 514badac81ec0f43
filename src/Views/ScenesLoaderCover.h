#pragma once
#include <vector>

#include "Platform/Component.h"
#include "Platform/Framework/Signal.h"
#include "Platform/SceneManager.h"

namespace Platform {
class Animator;
class GameObject;
}  // namespace Platform

namespace Hexhold {

// The full-screen cover shown while scenes change; it survives scene loads.
class ScenesLoaderCover : public Platform::Component {
public:
    static ScenesLoaderCover* Instance;

    Platform::Framework::Signal<> EndLoadingSignal;
    Platform::Animator* animator = nullptr;
    Platform::GameObject* cover = nullptr;  // what is shown and hidden
    float slider = 0.0f;
    float sliderMax = 3.0f;
    std::vector<Platform::GameObject*> hideOnSplashScreen;

    void Show(bool hideElementsOnSplashScreen);
    // Hides once the operation is done (or after 0.4 s without one), after the closing animation.
    void Hide(Platform::AsyncOperationPtr asyncOperation);
    bool IsShown() const { return shown; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Platform::Routine HideRoutine(Platform::AsyncOperationPtr asyncOperation);
    void SetShown(bool value);

    Platform::RoutineHandle hideRoutine;
    bool shown = false;
};

}  // namespace Hexhold
