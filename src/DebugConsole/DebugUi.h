#pragma once
#include <string>

#include "Platform/Math.h"

namespace Platform {
class Button;
class GameObject;
class Text;
}  // namespace Platform

namespace Hexhold {

// The console's compact look: the game's buttons and labels at the size of small print, so long
// member names fit.
struct DebugUi {
    static constexpr float TextSize = 30.0f;
    static constexpr float RowHeight = 120.0f;  // the smallest touch target

    static Platform::Button* Button(Platform::GameObject* parent, const std::string& name, const std::string& label,
                                    Platform::Vector2 size, bool primary = false);
    // A left-aligned line of `width` at `position`.
    static Platform::Text* Line(Platform::GameObject* parent, const std::string& name, const std::string& text,
                                float width, Platform::Vector2 position);
};

}  // namespace Hexhold
