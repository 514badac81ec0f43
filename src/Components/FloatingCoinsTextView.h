#pragma once
#include "Platform/Framework/Mediator.h"
#include "Platform/Framework/View.h"
#include "Platform/Math.h"

namespace Platform {
class Animator;
class TextMesh;
class Transform;
}  // namespace Platform

namespace Hexhold {

class ProgressManager;

// The "+N" that rises over a coin or experience source (the base's income, a gold mine, a
// barrack's reward) each time it pays.
class FloatingCoinsTextView : public Platform::Framework::View {
public:
    static constexpr const char* ShowTrigger = "show";
    // The rise and fade the "show" trigger plays.
    static constexpr float RiseHeight = 0.6f;
    static constexpr float ShowDuration = 0.8f;

    void Inject(Platform::Framework::Injector& in) override;

    // ---- Template fields ----
    Platform::Animator* animator = nullptr;
    Platform::TextMesh* text = nullptr;

    // Remembers where the text stands; hidden in the very first level, shown otherwise.
    void Init();
    // Shows "+amount". Unless `animateByActivatingObject`, the text goes back to where it stood at
    // Init and plays "show"; otherwise the object's own animation, started by showing it, plays.
    void Play(int amount, bool animateByActivatingObject);

    Platform::Vector3 InitialPosition() const { return initialPos; }

protected:
    void OnDestroy() override;

private:
    friend struct FloatingCoinsTextPrefab;
    void PlayShowAnimation();

    ProgressManager* progressManager = nullptr;
    Platform::Vector3 initialPos{0.0f};
};

// Initialises its view as soon as the view is registered.
class FloatingCoinsTextMediator : public Platform::Framework::MediatorOf<FloatingCoinsTextView> {
public:
    void OnRegister() override { view->Init(); }
};

}  // namespace Hexhold
