#pragma once
#include <string>

#include "Platform/Animator.h"
#include "Platform/Component.h"
#include "Platform/Framework/Signal.h"

namespace Hexhold {

// Sits on an animated model and turns the animation events of its clips into plain signals, so the
// unit that owns the model can react without knowing the clips. The clips name these methods as
// their events.
class AnimationEventsCaller : public Platform::Component, public Platform::AnimationEventReceiver {
public:
    // The event names the clips use: the names of the methods they call.
    static constexpr const char* FirstEvent = "OnFirstAnimationEventCall";
    static constexpr const char* ShootEvent = "OnShootAnimationEventCall";
    static constexpr const char* MiddleOfEvent = "OnMiddleOfAnimationEventCall";
    static constexpr const char* DisableMeshesInDeathEvent = "OnDisableMeshesInDeathAnimationEventCall";

    // Created with the caller and never bound in the context: each model has its own.
    Platform::Framework::Signal<> OnFirstAnimationEventCalledSignal;
    Platform::Framework::Signal<> OnShootAnimationEventCalledSignal;
    Platform::Framework::Signal<> OnMiddleOfAnimationEventCalledSignal;
    Platform::Framework::Signal<> OnDisableMeshesInDeathAnimationEventCalledSignal;

    void OnFirstAnimationEventCall() { OnFirstAnimationEventCalledSignal.Dispatch(); }
    void OnShootAnimationEventCall() { OnShootAnimationEventCalledSignal.Dispatch(); }
    void OnMiddleOfAnimationEventCall() { OnMiddleOfAnimationEventCalledSignal.Dispatch(); }
    void OnDisableMeshesInDeathAnimationEventCall() { OnDisableMeshesInDeathAnimationEventCalledSignal.Dispatch(); }

    // Events of other names belong to other receivers on the model and are left to them.
    void OnAnimationEvent(const std::string& name) override;
};

}  // namespace Hexhold
