#pragma once
#include "Views/UI/UiStyle.h"

namespace Hexhold::TutorTipsLook {

// The hints' look that their builder and their view share, in canvas units.
constexpr float CardWidth = 960.0f;
// From the safe area's top: below the top bar and the wave countdown, and (for a one-line card)
// above the wave alert.
constexpr float CardTop = -320.0f;
constexpr float CoinHintHeight = 150.0f;
// How far above the target the arrow rests (it bobs up from there).
constexpr float ArrowRest = 16.0f;

inline float CardHeight(int lines, float fontSize) {
    return static_cast<float>(lines) * fontSize * 1.15f + 2.0f * UiStyle::CardPadding;
}

}  // namespace Hexhold::TutorTipsLook
