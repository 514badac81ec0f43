#pragma once
#include "Platform/Component.h"

namespace Platform {
class Animator;
}

namespace Hexhold {

// The first scene's start-up: preloads the main scene, keeps the first scene up for at least
// 2 s (+0.2 s) of real time, then removes it.
class FirstInitializer : public Platform::Component {
public:
    static bool IsFirstInit;
    // The tweens and sequences made room for at the game's start, so that a level's battle does
    // not have to make more.
    static constexpr int TweenCapacity = 3000;
    static constexpr int SequenceCapacity = 200;

    float slider = 0.0f;
    Platform::Animator* animator = nullptr;

protected:
    void Awake() override;

private:
    Platform::Routine Preload();
};

}  // namespace Hexhold
