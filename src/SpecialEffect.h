#pragma once
#include "Platform/Component.h"

namespace Hexhold {

// Destroys its own object `killTime` seconds of game time after the object starts.
class SpecialEffect : public Platform::Component {
public:
    float killTime = 1.0f;

    float TimeToDie() const { return timeToDie; }

protected:
    void Start() override;
    void Update() override;

private:
    float timeToDie = 0.0f;
    bool dying = false;
};

}  // namespace Hexhold
