#pragma once
#include <string>

#include "Platform/Math.h"
#include "Platform/Tween/Ease.h"
#include "Utils/Palette.h"

namespace Platform {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
enum class SpriteShape;
}  // namespace Platform

namespace Hexhold {

// The interface's one style table and the factories every panel is built with, so that all screens
// share sizes, shapes and motion. Colours live in Palette; this holds everything else. Sizes are
// canvas units of the 1080×1920 reference screen.
//
//   GameObject* root = UiStyle::PanelRoot("WinPanel", UiStyle::ResultPanelOrder);
//   UiStyle::Backdrop(root);
//   GameObject* card = UiStyle::Card(root, "Card", {900, 1100});
//   UiStyle::Label(card, "Title", "Victory!", UiStyle::TitleSize);
//   Button* b = UiStyle::PrimaryButton(card, "ContinueButton", "Continue", {600, 140});
//   UiStyle::Place(b->gameObject(), {0, -420});
//   UiStyle::AddPanelAppear(root, card);
struct UiStyle {
    // ---- Type (canvas units: the line height) ----
    static constexpr float HudNumberSize = 56.0f;
    static constexpr float LabelSize = 40.0f;
    static constexpr float ButtonTextSize = 48.0f;
    static constexpr float SmallPrintSize = 32.0f;
    static constexpr float TitleSize = 72.0f;  // a panel's heading

    // ---- Shapes ----
    static constexpr float CornerRadius = 32.0f;
    static constexpr float BorderWidth = 2.0f;
    static constexpr float MinTouchTarget = 120.0f;  // no button is smaller either way
    static constexpr float PressedOffset = 2.0f;     // the pressed look (the darkening is in Palette)
    static constexpr float CardPadding = 48.0f;      // from a card's edge to its contents

    // ---- Canvas orders: which panel draws over which ----
    static constexpr int HudOrder = 0;
    static constexpr int LobbyOrder = 5;
    static constexpr int ResultPanelOrder = 10;  // win, lose, pause, level-up, chest reward
    static constexpr int NewTowerPanelOrder = 20;

    // ---- Motion: a panel's card scales in from CardAppearScale while the panel fades in ----
    static constexpr float CardAppearScale = 0.9f;
    static constexpr float PanelShowDuration = 0.25f;
    static constexpr Platform::Ease PanelShowEase = Platform::Ease::OutBack;
    static constexpr float PanelHideDuration = 0.2f;
    static constexpr Platform::Ease PanelHideEase = Platform::Ease::InQuad;

    // A panel scene's root: Canvas with `sortingOrder`, a RectTransform over the whole screen and a
    // CanvasGroup (the panel's own, for BasePanelView::canvasGroup).
    static Platform::GameObject* PanelRoot(const std::string& name, int sortingOrder);
    // The dimmed full-screen layer behind a panel's card; it takes the touches meant for the game.
    static Platform::Image* Backdrop(Platform::GameObject* parent);
    // A rounded, bordered card of `size`, centred in `parent`.
    static Platform::GameObject* Card(Platform::GameObject* parent, const std::string& name, Platform::Vector2 size);
    // The buttons below carry the interface-tap haptic (UIInteractionHaptic).
    // Gold with dark text: the one main action of a screen. The label is a child named "Label".
    static Platform::Button* PrimaryButton(Platform::GameObject* parent, const std::string& name,
                                           const std::string& label, Platform::Vector2 size);
    // Blue-grey with white text: the other actions.
    static Platform::Button* SecondaryButton(Platform::GameObject* parent, const std::string& name,
                                             const std::string& label, Platform::Vector2 size);
    // White text filling `parent`'s width, one line high; bold from ButtonTextSize up.
    static Platform::Text* Label(Platform::GameObject* parent, const std::string& name, const std::string& text,
                                 float fontSize = LabelSize);
    // A shape (or a named sprite when `sprite` is not empty) of `size`, centred, never a raycast target.
    static Platform::Image* IconImage(Platform::GameObject* parent, const std::string& name, Platform::Vector2 size,
                                      Platform::Color color = Platform::Color::White(), const std::string& sprite = "");

    // An image of `shape` and `color` on `go` itself, with rounded corners of `corner`.
    static Platform::Image* AddImage(Platform::GameObject* go, Platform::SpriteShape shape, Platform::Color color,
                                     bool raycastTarget, float corner = 0.0f);

    // An empty interface object under `parent` (none: a root), its RectTransform in `rect`: centred,
    // no size yet.
    static Platform::GameObject* Child(Platform::GameObject* parent, const std::string& name,
                                       Platform::RectTransform*& rect);
    // The same, stretched over the whole of `parent`.
    static Platform::GameObject* StretchedChild(Platform::GameObject* parent, const std::string& name);

    // Moves an interface object to `anchoredPosition` in its parent (anchors and pivot unchanged).
    static void Place(Platform::GameObject* go, Platform::Vector2 anchoredPosition);
    // The panels' standard motion: the root's canvas group fades, the card scales in from
    // CardAppearScale. The panel view's CollectAppearEffects finds both.
    static void AddPanelAppear(Platform::GameObject* panelRoot, Platform::GameObject* card);

private:
    static Platform::Button* StyledButton(Platform::GameObject* parent, const std::string& name,
                                          const std::string& label, Platform::Vector2 size, Platform::Color fill,
                                          Platform::Color textColor);
};

}  // namespace Hexhold
