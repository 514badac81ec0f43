#include <gtest/gtest.h>

#include <string>

#include "Options/Config.h"
#include "Platform/EventSystem.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/Slider.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UiFrame.h"
#include "Prefabs/HudReadouts.h"
#include "Readouts/ReadoutFixture.h"

using namespace Hexhold;
using ReadoutTesting::ReadoutFixture;

namespace {

// The HUD's canvas root with the read-outs in it, as the GamePanel scene makes it.
Platform::GameObject* BuildHud() {
    Platform::GameObject* root = Platform::GameObject::Create("GamePanel");
    root->AddComponent<Platform::Canvas>();
    root->AddComponent<Platform::RectTransform>()->Stretch();
    root->AddComponent<Platform::CanvasGroup>();
    HudReadouts::Build(root);
    return root;
}

template <class T>
T* Find() {
    return Platform::World::Current().FindObjectOfType<T>();
}

// The text drawn for `text`'s object this frame, or "(not drawn)".
std::string Drawn(const Platform::Text* text) {
    const Platform::UiFrame frame = Platform::UiFrame::Build();
    const Platform::UiDrawItem* item = frame.Find(text->gameObject());
    if (item == nullptr || item->kind != Platform::UiDrawItem::Kind::Text) return "(not drawn)";
    std::string shown;
    for (const auto& run : item->runs) shown += run.text;
    return shown;
}

Platform::Rect RectOf(const Platform::Component* c) { return c->GetComponent<Platform::RectTransform>()->WorldRect(); }

}  // namespace

// The countdown is drawn under the top bar once the barracks counter's intro has faded it in;
// when it runs out it goes and the wave alert fades in and out.
TEST(HudReadouts, TheCountdownAndTheAlertAreDrawn) {
    ReadoutFixture f(false, {5});
    f.AddBarrack();
    BuildHud();
    f.Frames(1);
    auto* timer = Find<WaveTimerView>();
    auto* alert = Find<WaveAlertView>();
    ASSERT_NE(timer, nullptr);
    ASSERT_NE(alert, nullptr);
    ASSERT_NE(timer->timerLabel, nullptr);
    EXPECT_EQ(timer->timerLabel->text, "5s");
    EXPECT_EQ(Drawn(timer->timerLabel), "(not drawn)") << "faded out until the barracks counter is introduced";

    f.Seconds(2.5);
    EXPECT_EQ(timer->timerLabel->text, "3s");
    EXPECT_EQ(Drawn(timer->timerLabel), "3s");

    f.Seconds(2.55);  // the wave starts
    EXPECT_EQ(Drawn(timer->timerLabel), "(not drawn)");
    Platform::Text* alertText = alert->alertObject->GetComponentInChildren<Platform::Text>();
    ASSERT_NE(alertText, nullptr);
    f.Seconds(0.5);
    EXPECT_FLOAT_EQ(alert->uiGroup->alpha, 1.0f);
    EXPECT_EQ(Drawn(alertText), "Wave incoming!");
    f.Seconds(2.0);
    EXPECT_FLOAT_EQ(alert->uiGroup->alpha, 0.0f);
    EXPECT_EQ(Drawn(alertText), "(not drawn)");
}

// Each campaign level's tip, under the first wave's alert, breaks into lines that stay inside its
// card (a tip runs to a hundred letters, far wider than the screen on one line).
TEST(HudReadouts, EveryLevelsTipFitsItsCard) {
    ReadoutFixture f(false, {5});
    BuildHud();
    f.Frames(1);
    auto* alert = Find<WaveAlertView>();
    ASSERT_NE(alert, nullptr);
    ASSERT_NE(alert->tipText, nullptr);
    LevelsConfig levels;
    std::string error;
    ASSERT_TRUE(Config::ReadAssetFile("LevelsConfig", levels, error)) << error;
    const Platform::Rect card = RectOf(alert->tipObject->GetComponent<Platform::RectTransform>());
    const Platform::Rect label = RectOf(alert->tipText);
    EXPECT_GT(label.xMin(), card.xMin()) << "the text keeps off the card's border";
    EXPECT_LT(label.xMax(), card.xMax());
    EXPECT_EQ(alert->tipText->horizontalOverflow, Platform::HorizontalWrapMode::Wrap);
    const Platform::Rect inside = alert->tipText->rectTransform()->rect();
    int tips = 0;
    for (const LevelInfo& level : levels.Levels) {
        if (level.Tip.empty()) continue;
        SCOPED_TRACE(level.MapName);
        ++tips;
        alert->tipText->text = level.Tip;
        EXPECT_LE(alert->tipText->EstimatedWidth(), inside.width);
        EXPECT_LE(alert->tipText->EstimatedHeight(), inside.height);
    }
    EXPECT_GE(tips, 14) << "levels 7 to 20 each have a tip";
}

// Coins left, the XP bar in the centre, the barracks counter right of it and clear of the pause
// button's corner, all inside the safe area; the countdown sits under the bar's centre.
TEST(HudReadouts, TheTopBarKeepsItsPlacesInsideTheSafeArea) {
    const Platform::Rect areas[] = {{0, 0, 1080, 1920}, {0, 60, 1080, 1740}};
    for (const Platform::Rect& area : areas) {
        SCOPED_TRACE(area.height);
        ReadoutFixture f;
        Platform::Screen::SetSafeArea(area);
        f.AddBarrack();
        f.AddBarrack();
        f.progress->Currencies[CurrencyType::Coin] = 250;
        BuildHud();
        f.Frames(1);
        f.Seconds(2.5);  // past the barracks counter's intro

        auto* coins = Find<CurrencyPanelView>();
        auto* bar = Find<XpProgressBarView>();
        auto* barracks = Find<AliveEnemyBarracksCounterView>();
        auto* timer = Find<WaveTimerView>();
        ASSERT_TRUE(coins && bar && barracks && timer);
        EXPECT_EQ(coins->CurrencyType(), CurrencyType::Coin);
        EXPECT_EQ(Drawn(coins->currencyText), "250");
        EXPECT_TRUE(coins->currencyText->bold);
        EXPECT_FLOAT_EQ(coins->currencyText->fontSize, 56.0f);
        EXPECT_EQ(Drawn(bar->levelText), "Player lvl 1");
        EXPECT_EQ(Drawn(barracks->alliveEnemyBarrackText), "2/2");
        EXPECT_EQ(f.commonOptions->CoinCounter, coins->transform());

        const Platform::Rect c = RectOf(coins), x = RectOf(bar), b = RectOf(barracks), t = RectOf(timer);
        EXPECT_LT(c.xMax(), x.xMin());
        EXPECT_LT(x.xMax(), b.xMin());
        EXPECT_NEAR(x.center().x, 540.0f, 0.5f);
        EXPECT_LE(b.xMax(), 1080.0f - HudReadouts::PauseButtonReserve + 0.5f);
        for (const Platform::Rect& r : {c, x, b}) {
            EXPECT_LE(r.yMax(), area.yMax());
            EXPECT_GE(r.yMin(), area.yMax() - HudReadouts::TopBarHeight - 40.0f);
        }
        EXPECT_NEAR(t.center().x, 540.0f, 0.5f);
        EXPECT_LT(t.yMax(), x.yMin());

        // Read-outs let touches through to the map.
        for (const Platform::Rect& r : {c, x, b, t})
            EXPECT_EQ(Platform::EventSystem::RaycastTop(Platform::Canvas::CanvasToScreen(r.center())), nullptr);
        Platform::Screen::ResetSafeArea();
    }
}

// The bar the HUD builds follows the level's experience.
TEST(HudReadouts, TheXpBarFollowsTheExperience) {
    ReadoutFixture f;
    f.AddBarrack();
    BuildHud();
    f.Frames(1);
    auto* bar = Find<XpProgressBarView>();
    f.progress->CollectedXp = 5.0f;
    f.xpUpdated->Dispatch();
    f.Seconds(0.6);
    EXPECT_NEAR(bar->slider->value(), 0.5f, 1e-5f);
    const Platform::Rect fill = bar->slider->fillRect->WorldRect();
    const Platform::Rect track = bar->slider->fillRect->ParentRect()->WorldRect();
    EXPECT_NEAR(fill.width, track.width * 0.5f, 0.5f);
}
