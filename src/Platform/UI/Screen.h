#pragma once
#include "Platform/UI/Rect.h"

namespace Platform {

// The screen's safe area (the part not under notches or system bars), in screen pixels.
struct Screen {
    // The whole screen unless something set it.
    static Rect SafeArea();
    static void SetSafeArea(Rect area);
    // Back to the whole screen.
    static void ResetSafeArea();
};

}  // namespace Platform
