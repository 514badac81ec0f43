/*
 * Builds panels from the style factories and checks the components they leave behind: sizes,
 * colours, touch handling and the opening animation. The factories nest, since the root made first
 * is the parent for the backdrop and card, and the card for buttons, labels and icons. Most
 * properties are read straight after construction, and frames run only for the press lookup and
 * the animation.
 */
#include <gtest/gtest.h>

#include "Platform/GameObject.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UiLookup.h"
#include "TestWorld.h"
#include "Views/Panels/AppearEffects/AppearEffectAlphaCanvas.h"
#include "Views/Panels/AppearEffects/AppearEffectScale.h"
#include "Views/Panels/BasePanelView.h"
#include "Views/UI/UiStyle.h"

using namespace Hexhold;
using Platform::GameObject;
using Platform::Vector2;

TEST(UiStyle, APanelBuiltFromTheFactoriesHasTheStandardLook) {
    TestWorld tw;
    GameObject* root = UiStyle::PanelRoot("WinPanel", UiStyle::ResultPanelOrder);
    ASSERT_NE(root->GetComponent<Platform::Canvas>(), nullptr);
    EXPECT_EQ(root->GetComponent<Platform::Canvas>()->sortingOrder, 10);
    ASSERT_NE(root->GetComponent<Platform::CanvasGroup>(), nullptr);
    // Read before any frame has run, so the root must already cover the whole screen when the
    // factory returns. The backdrop is later compared with the same rectangle.
    const Platform::Rect whole = root->GetComponent<Platform::RectTransform>()->WorldRect();
    EXPECT_EQ(whole, (Platform::Rect{0, 0, 1080, 1920}));

    Platform::Image* backdrop = UiStyle::Backdrop(root);
    EXPECT_EQ(backdrop->color, Palette::Backdrop);
    EXPECT_TRUE(backdrop->raycastTarget) << "the dimmed game takes no touches";
    EXPECT_EQ(backdrop->rectTransform()->WorldRect(), whole);

    GameObject* card = UiStyle::Card(root, "Card", {900, 1000});
    auto* cardImage = card->GetComponent<Platform::Image>();
    EXPECT_EQ(cardImage->shape, Platform::SpriteShape::RoundedSquare);
    EXPECT_EQ(cardImage->cornerRadius, UiStyle::CornerRadius);
    EXPECT_EQ(cardImage->color, Palette::CardFill);
    EXPECT_EQ(cardImage->borderColor, Palette::CardBorder);
    EXPECT_EQ(cardImage->borderWidth, 2.0f);

    Platform::Button* primary = UiStyle::PrimaryButton(card, "ContinueButton", "Continue", {600, 140});
    // The requested 80×60 is deliberately too small on both sides; each side is raised to 120 on
    // its own, which gives 120×120 rather than a scaled 160×120.
    Platform::Button* secondary = UiStyle::SecondaryButton(card, "NoThanksButton", "No thanks", {80, 60});
    UiStyle::Place(primary->gameObject(), {0, -400});
    EXPECT_EQ(primary->targetGraphic, primary->GetComponent<Platform::Image>());
    EXPECT_EQ(primary->GetComponent<Platform::Image>()->color, Palette::PrimaryButton);
    EXPECT_EQ(secondary->GetComponent<Platform::Image>()->color, Palette::SecondaryButton);
    EXPECT_EQ(primary->GetComponent<Platform::RectTransform>()->anchoredPosition, Vector2(0, -400));
    EXPECT_EQ(secondary->GetComponent<Platform::RectTransform>()->sizeDelta, Vector2(120, 120))
        << "never below the minimum touch target";
    // Reaching the label through GetChild(0) relies on it being the button's first child; anything
    // inserted before it would make this lookup miss the text.
    auto* label = primary->gameObject()->transform()->GetChild(0)->gameObject()->GetComponent<Platform::Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "Continue");
    EXPECT_EQ(label->fontSize, UiStyle::ButtonTextSize);
    EXPECT_EQ(label->color, Palette::PrimaryButtonText);
    EXPECT_FALSE(label->raycastTarget) << "the button takes the touch, not its label";

    Platform::Text* title = UiStyle::Label(card, "Title", "Victory!", UiStyle::TitleSize);
    EXPECT_TRUE(title->bold);
    EXPECT_FALSE(UiStyle::Label(card, "Note", "small", UiStyle::SmallPrintSize)->bold);
    EXPECT_FALSE(UiStyle::IconImage(card, "Icon", {96, 96}, Palette::Gold)->raycastTarget);

    tw.Frames(1);
    EXPECT_EQ(Platform::UiLookup::FindPressable("ContinueButton"), primary->gameObject());
}

TEST(UiStyle, TheStandardAppearFadesThePanelAndScalesTheCardFromNinetyPercent) {
    TestWorld tw;
    GameObject* root = UiStyle::PanelRoot("LosePanel", UiStyle::ResultPanelOrder);
    GameObject* card = UiStyle::Card(root, "Card", {900, 1000});
    UiStyle::AddPanelAppear(root, card);
    auto* fade = root->GetComponent<AppearEffectAlphaCanvas>();
    auto* scale = card->GetComponent<AppearEffectScale>();
    ASSERT_NE(fade, nullptr);
    ASSERT_NE(scale, nullptr);
    EXPECT_EQ(scale->hiddenScale, UiStyle::CardAppearScale);
    EXPECT_EQ(scale->showEase, Platform::Ease::OutBack);

    fade->Show();
    scale->Show();
    // No frame has run since Show, so the starting state must be applied inside the call itself.
    // Otherwise the finished panel would be visible for a moment before fading in.
    EXPECT_EQ(root->GetComponent<Platform::CanvasGroup>()->alpha, 0.0f);
    EXPECT_FLOAT_EQ(card->transform()->localScale().x, 0.9f);
    // The extra 0.05 s carries both effects past their end whatever the frame rounding. OutBack
    // overshoots its target on the way, so the scale can exceed 1 mid-run and only the settled
    // value is compared with 1.
    tw.Seconds(UiStyle::PanelShowDuration + 0.05);
    EXPECT_EQ(root->GetComponent<Platform::CanvasGroup>()->alpha, 1.0f);
    EXPECT_FLOAT_EQ(card->transform()->localScale().x, 1.0f);
}
