/*
 * Builds the console's widgets by taking a finished button or label from the shared interface
 * style and then overriding text size, weight or placement, so everything else about them follows
 * the game's look.
 */
#include "DebugConsole/DebugUi.h"

#include "Platform/GameObject.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Views/UI/UiStyle.h"

namespace Hexhold {

Platform::Button* DebugUi::Button(Platform::GameObject* parent, const std::string& name, const std::string& label,
                                  Platform::Vector2 size, bool primary) {
    Platform::Button* button = primary ? UiStyle::PrimaryButton(parent, name, label, size)
                                       : UiStyle::SecondaryButton(parent, name, label, size);
    // The text is looked up among the button's children; a button without one is returned as the
    // style made it.
    if (auto* text = button->gameObject()->GetComponentInChildren<Platform::Text>()) {
        text->fontSize = TextSize;
        text->bold = false;
    }
    return button;
}

Platform::Text* DebugUi::Line(Platform::GameObject* parent, const std::string& name, const std::string& text,
                              float width, Platform::Vector2 position) {
    Platform::Text* line = UiStyle::Label(parent, name, text, TextSize);
    auto* rect = line->GetComponent<Platform::RectTransform>();
    // Both anchors are at the parent's centre, so sizeDelta is the line's real size and `position`
    // is an offset from that centre.
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->sizeDelta = {width, RowHeight};
    rect->anchoredPosition = position;
    line->alignment = Platform::TextAnchor::MiddleLeft;
    return line;
}

}  // namespace Hexhold
