#pragma once
#include <string>

#include "Platform/Component.h"

namespace Hexhold {

// An on-screen seconds counter for testers.
class DebugTimer : public Platform::Component {
public:
    std::string text;
    bool textVisible = true;
    bool isEnabled = true;

    // A tap plays the level-up haptic and shows or hides the text.
    void OnTap();

protected:
    void Awake() override;
    void Update() override;

private:
    int startTime = 0;
};

}  // namespace Hexhold
