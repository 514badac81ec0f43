/*
 * Builds small interfaces and checks the flat list of draw items that UiFrame::Build makes from
 * them. The list is ordered by canvas, then parent before child, and holds screen-space values:
 * rectangles, radii and type sizes are already scaled and group alpha is already multiplied in.
 * Objects that would show nothing are left out. A frame is built after the scene is set up, so
 * later changes need a new one.
 */
#include <gtest/gtest.h>

#include "Platform/UI/UiFrame.h"
#include "UiRig.h"

using namespace Platform;

namespace {

class UiFrameTest : public UiRig {};

TEST_F(UiFrameTest, ItemsComeInDrawOrderWithTheGroupsAlpha) {
    // Made before the lower canvas, so creation order alone would give the wrong draw order.
    GameObject* top = MakeCanvas("Top", 10);
    GameObject* hud = MakeCanvas("Hud", 0);
    hud->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Image* card = MakeImage(top, "Card", {400, 300}, {540, 960});
    card->shape = SpriteShape::RoundedSquare;
    card->cornerRadius = 32;
    card->color = Color(0.2f, 0.3f, 0.4f, 0.8f);
    card->borderWidth = 2;
    card->borderColor = Color(1, 1, 1, 1);
    Image* bar = MakeImage(hud, "Bar", {200, 20}, {100, 100});
    bar->fillMethod = Image::FillMethod::Radial360;
    bar->fillAmount = 0.3f;
    auto* label = GameObject::Create("Label", card->transform());
    label->AddComponent<RectTransform>()->Stretch();
    auto* text = label->AddComponent<Text>("<b>lvl</b> 3");
    text->fontSize = 48;
    text->alignment = TextAnchor::UpperLeft;
    MakeImage(hud, "Invisible", {50, 50}, {500, 500})->color.a = 0.0f;
    Image* emptyFill = MakeImage(hud, "Empty", {50, 50}, {600, 500});
    emptyFill->fillMethod = Image::FillMethod::Vertical;
    // The image is opaque, but a fill of zero leaves no area to draw.
    emptyFill->fillAmount = 0.0f;

    const UiFrame frame = UiFrame::Build();
    // Fatal, because the items are read by index from here on.
    ASSERT_EQ(frame.items.size(), 3u);              // the invisible and the empty are left out
    EXPECT_EQ(frame.items[0].source->name, "Bar");  // the lower canvas first
    EXPECT_EQ(frame.items[1].source->name, "Card");
    EXPECT_EQ(frame.items[2].source->name, "Label");  // a child draws over its parent

    const UiDrawItem& b = frame.items[0];
    // The image's own alpha of 1 times the group's 0.5.
    EXPECT_FLOAT_EQ(b.color.a, 0.5f);
    EXPECT_EQ(b.fillMethod, Image::FillMethod::Radial360);
    EXPECT_FLOAT_EQ(b.fillAmount, 0.3f);
    EXPECT_EQ(b.sortingOrder, 0);

    const UiDrawItem& c = frame.items[1];
    EXPECT_EQ(c.kind, UiDrawItem::Kind::Quad);
    EXPECT_EQ(c.shape, SpriteShape::RoundedSquare);
    // 400×300 centred on (540, 960); at the default window size, screen pixels equal canvas units.
    EXPECT_EQ(c.screenRect, Rect(340, 810, 400, 300));
    EXPECT_FLOAT_EQ(c.cornerRadius, 32);
    EXPECT_FLOAT_EQ(c.borderWidth, 2);
    // The group sits on the other canvas, so this alpha passes through unchanged.
    EXPECT_FLOAT_EQ(c.color.a, 0.8f);

    const UiDrawItem* l = frame.FindByName("Label");
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->kind, UiDrawItem::Kind::Text);
    EXPECT_FLOAT_EQ(l->fontSize, 48);
    EXPECT_EQ(l->alignment, TextAnchor::UpperLeft);
    // The markup splits the text into a bold run and a plain one, and the space after the tag
    // stays with the second.
    ASSERT_EQ(l->runs.size(), 2u);
    EXPECT_TRUE(l->runs[0].bold);
    EXPECT_EQ(l->runs[1].text, " 3");
}

TEST_F(UiFrameTest, AScaledWindowScalesRectanglesRadiiAndType) {
    // Width sets the scale: 540 / 1080 is 0.5, less than 1200 / 1920. The canvas is then 960 px
    // high, leaving 240 px for the two bars.
    Input::SetScreenSize(540, 1200);  // scale 0.5, bars of 120 px above and below
    GameObject* canvas = MakeCanvas("Canvas");
    Image* card = MakeImage(canvas, "Card", {400, 200}, {540, 960});
    card->shape = SpriteShape::RoundedSquare;
    card->cornerRadius = 32;
    card->transform()->SetLocalScale(Vector3(0.5f, 0.5f, 1));  // an appearing card
    auto* text = GameObject::Create("Label", canvas->transform());
    text->AddComponent<RectTransform>();
    text->AddComponent<Text>("x")->fontSize = 40;

    const UiFrame frame = UiFrame::Build();
    const UiDrawItem* c = frame.FindByName("Card");
    ASSERT_NE(c, nullptr);
    // The centre is (270, 120 + 480). The window's 0.5 and the card's own 0.5 multiply, so 400×200
    // becomes 100×50.
    EXPECT_EQ(c->screenRect, Rect(270 - 50, 120 + 480 - 25, 100, 50));
    // The radius shrinks by both scales as well: 32 × 0.25.
    EXPECT_FLOAT_EQ(c->cornerRadius, 8);
    ASSERT_NE(frame.FindByName("Label"), nullptr);
    // The label is a child of the canvas, not of the card, so only the window's scale applies: 40
    // × 0.5.
    EXPECT_FLOAT_EQ(frame.FindByName("Label")->fontSize, 20);
    EXPECT_FLOAT_EQ(frame.scaleFactor, 0.5f);
}

TEST_F(UiFrameTest, InactiveCanvasesAndObjectsDrawNothing) {
    GameObject* a = MakeCanvas("A");
    GameObject* b = MakeCanvas("B");
    MakeImage(a, "InA", {10, 10}, {10, 10});
    Image* inB = MakeImage(b, "InB", {10, 10}, {10, 10});
    a->SetActive(false);
    // Disables only the component; its object and canvas stay active, which makes this a different
    // case from the line above.
    inB->SetEnabled(false);
    EXPECT_TRUE(UiFrame::Build().items.empty());
    a->SetActive(true);
    // Only the image on the first canvas returns, since the other one is still disabled.
    EXPECT_EQ(UiFrame::Build().items.size(), 1u);
}

}  // namespace
