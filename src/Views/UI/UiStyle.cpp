/*
 * Builds the common pieces of the interface in code: panel roots, backdrops, cards, buttons,
 * labels and icons, all with one look. Each factory creates a game object under the given parent,
 * adds a RectTransform and the components it needs, and returns the part a caller is likely to
 * adjust. The button variants differ only in their colours and go through StyledButton, which in
 * turn uses Label for its caption. Place and AddPanelAppear work on objects that already exist, so
 * they come after the factories.
 */
#include "Views/UI/UiStyle.h"

#include <algorithm>

#include "Components/ButtonClickSound.h"
#include "Components/UIInteractionHaptic.h"
#include "Platform/GameObject.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Views/Panels/AppearEffects/AppearEffectAlphaCanvas.h"
#include "Views/Panels/AppearEffects/AppearEffectScale.h"

namespace Hexhold {

using Platform::GameObject;
using Platform::RectTransform;
using Platform::Vector2;

namespace {
RectTransform* AddRect(GameObject* go, Vector2 size) {
    auto* rect = go->AddComponent<RectTransform>();
    rect->sizeDelta = size;
    return rect;
}
// Lets the factories take a null parent, which is handed to Create as a null transform.
Platform::Transform* ParentOf(GameObject* parent) { return parent != nullptr ? parent->transform() : nullptr; }
}  // namespace

// The root has a canvas of its own, so sortingOrder sets its place among the other canvases. It is
// stretched, so children can anchor to the whole area.
GameObject* UiStyle::PanelRoot(const std::string& name, int sortingOrder) {
    GameObject* root = GameObject::Create(name);
    root->AddComponent<Platform::Canvas>()->sortingOrder = sortingOrder;
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<Platform::CanvasGroup>();
    return root;
}

Platform::Image* UiStyle::Backdrop(GameObject* parent) {
    GameObject* go = GameObject::Create("Backdrop", ParentOf(parent));
    go->AddComponent<RectTransform>()->Stretch();
    auto* image = go->AddComponent<Platform::Image>();
    image->color = Palette::Backdrop;
    image->raycastTarget = true;  // touches on the dimmed game stop here
    return image;
}

// Returns the object, not its image, so that callers can parent content to it. The size is fixed
// and does not follow the content.
GameObject* UiStyle::Card(GameObject* parent, const std::string& name, Vector2 size) {
    GameObject* go = GameObject::Create(name, ParentOf(parent));
    AddRect(go, size);
    auto* image = go->AddComponent<Platform::Image>();
    image->shape = Platform::SpriteShape::RoundedSquare;
    image->cornerRadius = CornerRadius;
    image->color = Palette::CardFill;
    image->borderColor = Palette::CardBorder;
    image->borderWidth = BorderWidth;
    return go;
}

Platform::Button* UiStyle::StyledButton(GameObject* parent, const std::string& name, const std::string& label,
                                        Vector2 size, Platform::Color fill, Platform::Color textColor) {
    GameObject* go = GameObject::Create(name, ParentOf(parent));
    // Each side is raised to MinTouchTarget on its own, so a wide but flat button keeps its width
    // and grows only in height. A layout must allow for a button larger than the size it asked
    // for.
    AddRect(go, {std::max(size.x, MinTouchTarget), std::max(size.y, MinTouchTarget)});
    auto* image = go->AddComponent<Platform::Image>();
    image->shape = Platform::SpriteShape::RoundedSquare;
    image->cornerRadius = CornerRadius;
    image->color = fill;
    auto* button = go->AddComponent<Platform::Button>();
    // The button needs to know which graphic to act on; the image just added is its whole face.
    button->targetGraphic = image;
    go->AddComponent<UIInteractionHaptic>();
    go->AddComponent<ButtonClickSound>();
    // Label applies the common text colour, so the button's own colour has to be set after this
    // call.
    Platform::Text* text = Label(go, "Label", label, ButtonTextSize);
    text->color = textColor;
    // Label makes a strip one line high; stretching it lets the caption use the whole face of the
    // button.
    text->GetComponent<RectTransform>()->Stretch();
    return button;
}

Platform::Button* UiStyle::PrimaryButton(GameObject* parent, const std::string& name, const std::string& label,
                                         Vector2 size) {
    return StyledButton(parent, name, label, size, Palette::PrimaryButton, Palette::PrimaryButtonText);
}

Platform::Button* UiStyle::SecondaryButton(GameObject* parent, const std::string& name, const std::string& label,
                                           Vector2 size) {
    return StyledButton(parent, name, label, size, Palette::SecondaryButton, Palette::SecondaryButtonText);
}

Platform::Text* UiStyle::Label(GameObject* parent, const std::string& name, const std::string& text, float fontSize) {
    GameObject* go = GameObject::Create(name, ParentOf(parent));
    auto* rect = go->AddComponent<RectTransform>();
    // As wide as the parent, one line (and a little air) high, centred.
    rect->SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
    // With the anchors at the parent's left and right edges, a width of 0 means no difference from
    // the parent's width. The height follows the font: a size of 40 gives 50.
    rect->sizeDelta = {0.0f, fontSize * 1.25f};
    auto* label = go->AddComponent<Platform::Text>(text);
    label->fontSize = fontSize;
    // Weight follows size: text of ButtonTextSize or larger is bold, so a caller who wants large
    // thin text must clear the flag afterwards.
    label->bold = fontSize >= ButtonTextSize;
    label->color = Palette::Text;
    return label;
}

Platform::Image* UiStyle::IconImage(GameObject* parent, const std::string& name, Vector2 size, Platform::Color color,
                                    const std::string& sprite) {
    GameObject* go = GameObject::Create(name, ParentOf(parent));
    AddRect(go, size);
    auto* image = go->AddComponent<Platform::Image>();
    image->color = color;
    image->sprite = sprite;
    // The picture keeps its proportions inside the given size instead of being stretched to fill
    // it.
    image->preserveAspect = true;
    // An icon is decoration: touches pass through it to whatever lies below, such as the button it
    // sits on.
    image->raycastTarget = false;
    return image;
}

// Adds to an object that already exists and creates no RectTransform, so the caller provides that,
// for example through Child.
Platform::Image* UiStyle::AddImage(GameObject* go, Platform::SpriteShape shape, Platform::Color color,
                                   bool raycastTarget, float corner) {
    auto* image = go->AddComponent<Platform::Image>();
    image->shape = shape;
    image->color = color;
    image->cornerRadius = corner;
    image->raycastTarget = raycastTarget;
    return image;
}

// Hands the new RectTransform back through rect, overwriting what the caller had there. Size and
// anchors keep their defaults until the caller sets them.
GameObject* UiStyle::Child(GameObject* parent, const std::string& name, RectTransform*& rect) {
    GameObject* go = GameObject::Create(name, ParentOf(parent));
    rect = go->AddComponent<RectTransform>();
    return go;
}

GameObject* UiStyle::StretchedChild(GameObject* parent, const std::string& name) {
    RectTransform* rect = nullptr;
    GameObject* go = Child(parent, name, rect);
    rect->Stretch();
    return go;
}

// A null object, or one without a RectTransform, is skipped silently.
void UiStyle::Place(GameObject* go, Vector2 anchoredPosition) {
    if (go == nullptr) return;
    if (auto* rect = go->GetComponent<RectTransform>()) rect->anchoredPosition = anchoredPosition;
}

// Either argument may be null to leave out its effect. Call it once per panel, since each call
// adds new effect components.
void UiStyle::AddPanelAppear(GameObject* panelRoot, GameObject* card) {
    if (panelRoot != nullptr) {
        auto* fade = panelRoot->AddComponent<AppearEffectAlphaCanvas>();
        fade->showDuration = PanelShowDuration;
        fade->showEase = Platform::Ease::OutQuad;
        fade->hideDuration = PanelHideDuration;
        fade->hideEase = PanelHideEase;
    }
    if (card != nullptr) {
        // The card takes the same durations as the root's fade, so the scaling and the fading run
        // for equal times; only the easing on showing differs.
        auto* scale = card->AddComponent<AppearEffectScale>();
        scale->hiddenScale = CardAppearScale;
        scale->showDuration = PanelShowDuration;
        scale->showEase = PanelShowEase;
        scale->hideDuration = PanelHideDuration;
        scale->hideEase = PanelHideEase;
    }
}

}  // namespace Hexhold
