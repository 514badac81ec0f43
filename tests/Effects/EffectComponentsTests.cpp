/*
 * Exercises small effect components in a world whose clock the tests advance by hand: a timed
 * effect object, a pool of indicators, a hitpoints bar and haptic feedback. The object tests
 * create a TestWorld, build their object in it, step frames or seconds, and then read the state or
 * the log that results. The click tests go through UiRig for the canvas and the taps, and replace
 * the haptics device with a lambda that records preset names. That device is set through a static
 * call, so each of those tests sets it back to null at its end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Components/SpriteHitpointsBar.h"
#include "Components/UIInteractionHaptic.h"
#include "Platform/GameObject.h"
#include "Platform/Rendering/SpriteRenderer.h"
#include "Platform/Services.h"
#include "Platform/Transform.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/World.h"
#include "Prefabs/HitpointsBarPrefab.h"
#include "SpecialEffect.h"
#include "TestWorld.h"
#include "TowerDestroyingIndicatorsPool.h"
#include "UI/UiRig.h"
#include "Utils/HapticFeedback.h"
#include "Views/UI/UiStyle.h"

using namespace Hexhold;

TEST(SpecialEffectTest, TheEffectDestroysItsObjectAfterItsKillTimeOfGameTime) {
    TestWorld tw;
    Platform::GameObject* go = Platform::GameObject::Create("Sparkle");
    go->AddComponent<SpecialEffect>()->killTime = 0.5f;
    // The id is kept because the pointer must not be used once the object is destroyed; FindObject
    // answers null for an id that is gone.
    const int id = go->GetInstanceID();
    // 0.45 s is just short of the 0.5 s kill time. The 2 s at time scale 0 add nothing, so the
    // last 0.1 s brings game time to 0.55 s and the object goes. A timer running on real time
    // would have ended during the pause.
    tw.Seconds(0.45);
    EXPECT_NE(tw.world.FindObject(id), nullptr);
    Platform::Time::SetTimeScale(0.0f);
    tw.Seconds(2.0);
    EXPECT_NE(tw.world.FindObject(id), nullptr) << "a paused game keeps it";
    Platform::Time::SetTimeScale(1.0f);
    tw.Seconds(0.1);
    EXPECT_EQ(tw.world.FindObject(id), nullptr);
}

TEST(TowerDestroyingIndicatorsPoolTest, IndicatorsAreCopiesUnderThePoolAndTheExtraOnesAreDestroyed) {
    TestWorld tw;
    int made = 0;
    auto indicator = std::make_shared<Platform::Prefab>();
    // Counts each build, which lets the test tell a newly made indicator from a reused one.
    indicator->build = [&made](Platform::Transform* parent) {
        ++made;
        return Platform::GameObject::Create("Indicator", parent);
    };
    // The pool's fields are filled inside the build function, so the template and the limit of 2
    // are in place by the time Instantiate returns.
    Platform::GameObject* go = Platform::Instantiate([&](Platform::Transform*) {
        Platform::GameObject* root = Platform::GameObject::Create("Indicators");
        auto* pool = root->AddComponent<TowerDestroyingIndicatorsPool>();
        pool->prefab = indicator;
        pool->maxPoolSize = 2;
        return root;
    });
    auto* pool = go->GetComponent<TowerDestroyingIndicatorsPool>();
    ASSERT_NE(pool->AllIndicators, nullptr);
    EXPECT_EQ(made, 0) << "nothing is made before it is asked for";

    std::vector<Platform::GameObject*> taken;
    for (int i = 0; i < 3; ++i) taken.push_back(pool->AllIndicators->Get());
    EXPECT_EQ(made, 3);
    for (Platform::GameObject* item : taken) EXPECT_EQ(item->transform()->parent(), pool->transform());
    // With a limit of 2, the first two releases are stored and the third, taken[2], has no room.
    // That pointer must not be used after the frame below, while taken[0] and taken[1] stay valid.
    for (Platform::GameObject* item : taken) pool->AllIndicators->Release(item);
    EXPECT_EQ(pool->AllIndicators->CountInactive(), 2);
    tw.Frames(1);
    EXPECT_TRUE(taken[0]->activeSelf()) << "releasing does nothing to the indicator itself";
    EXPECT_EQ(pool->transform()->childCount(), 2) << "the one beyond the pool's size is destroyed";

    // taken[0] is already waiting in the pool, so this second release is refused with a log line
    // and adds no entry. The order stays taken[0], then taken[1], and Get returns taken[1]; a
    // duplicate entry would have put taken[0] on top.
    pool->AllIndicators->Release(taken[0]);
    EXPECT_TRUE(tw.Logged("Trying to release an object that has already been released to the pool."));
    EXPECT_EQ(pool->AllIndicators->Get(), taken[1]) << "the last released comes out first";
}

TEST(TowerDestroyingIndicatorsPoolTest, WithoutATemplateNoIndicatorIsMade) {
    TestWorld tw;
    // No prefab is assigned here. The pool itself still exists, and the missing template shows
    // only when Get is called, as a null result and a log line.
    auto* pool = Platform::GameObject::Create("Indicators")->AddComponent<TowerDestroyingIndicatorsPool>();
    EXPECT_EQ(pool->AllIndicators->Get(), nullptr);
    EXPECT_TRUE(tw.Logged("TowerDestroyingIndicatorsPool: no indicator template"));
}

TEST(HitpointsBarTest, TheBarClampsColoursByStageAndPunchesFromItsStartingScale) {
    TestWorld tw;
    HitpointsBarStyle style;
    // Red at 0 and green at 1 make the blend easy to read: at progress p the colour has red 1 - p
    // and green p, so 0.25 gives (0.75, 0.25).
    style.Stages = {{0.0f, Platform::Color(1, 0, 0)}, {1.0f, Platform::Color(0, 1, 0)}};
    Platform::GameObject* holder = Platform::GameObject::Create("Holder");
    SpriteHitpointsBar* bar = HitpointsBarPrefab::Create("Bar", holder->transform(), style);
    // Both the current scale and the remembered starting scale are 2, so a bar that returned to a
    // scale of 1 after its punch would fail the last check.
    bar->transform()->SetLocalScale(Platform::Vector3(2.0f));
    bar->startHealthBarScale = Platform::Vector3(2.0f);
    struct Case {
        float progress, shown;
    };
    // Progress is held to the range 0 to 1, so -1 shows as 0 and 3 as 1. The case of 0.25 has to
    // stay last, because the edge check after the loop uses that value: the fill's centre is then
    // at -0.375 of the full width, and taking off half its length of 0.25 gives the left edge at
    // -0.5.
    for (Case c : {Case{0.5f, 0.5f}, Case{-1.0f, 0.0f}, Case{3.0f, 1.0f}, Case{0.25f, 0.25f}}) {
        bar->SetProgress(c.progress, false);
        EXPECT_FLOAT_EQ(bar->Progress(), c.shown);
        EXPECT_FLOAT_EQ(bar->slider->localScale().x, c.shown);
        EXPECT_FLOAT_EQ(bar->progressImage->color.r, 1.0f - c.shown);
        EXPECT_FLOAT_EQ(bar->progressImage->color.g, c.shown);
    }
    // The fill stays flush with the bar's left edge.
    EXPECT_FLOAT_EQ(bar->slider->localPosition().x - bar->fullWidth * 0.25f * 0.5f, -bar->fullWidth * 0.5f);

    bar->SetProgress(0.2f, true);
    EXPECT_TRUE(Platform::Tweens::IsTweening(bar->transform()));
    tw.Frames(3);
    EXPECT_NE(bar->transform()->localScale(), Platform::Vector3(2.0f)) << "punching";
    // This call lands while the first punch has the bar away from its resting scale. Taking the
    // current scale as the new base would leave the bar at a wrong size after repeated hits.
    bar->SetProgress(0.1f, true);  // a new punch starts from the starting scale
    tw.Seconds(bar->animationDuration + 0.05);
    EXPECT_EQ(bar->transform()->localScale(), Platform::Vector3(2.0f));
}

TEST(HapticsTest, EveryPresetOfTheGameIsOneTheHapticsLibraryPlays) {
    TestWorld tw;
    for (HapticPreset preset : MembersOf(HapticPresetNames)) {
        EXPECT_TRUE(Platform::Haptics::IsKnownPreset(ToString(preset))) << ToString(preset);
        HapticFeedback::Play(preset);
        // Play writes its log line at once, so the newest line belongs to this preset. A preset
        // added to the enum's name table is covered without a change here.
        EXPECT_EQ(tw.lines.back().second, std::string("Haptics: ") + ToString(preset));
    }
    EXPECT_FALSE(tw.Logged("unknown preset"));
}

TEST(HapticsTest, TheGamesEventsPlayTheirPresets) {
    struct Case {
        HapticPreset preset;
        const char* name;
    };
    const Case cases[] = {
        {HapticFeedback::InterfaceTap, "LightImpact"},
        {HapticFeedback::EnemyUnitDied, "LightImpact"},
        {HapticFeedback::HexBought, "LightImpact"},
        {HapticFeedback::TreasureOpening, "LightImpact"},
        {HapticFeedback::NewTowerPanelSetUp, "LightImpact"},
        {HapticFeedback::ChestButtonPressed, "MediumImpact"},
        {HapticFeedback::BarrackDestroyed, "MediumImpact"},
        {HapticFeedback::ChallengeStarted, "MediumImpact"},
        {HapticFeedback::TowerDied, "HeavyImpact"},
        {HapticFeedback::TowerPlaced, "TowerPlacement"},
        {HapticFeedback::LevelUp, "LevelUp"},
        {HapticFeedback::ResultPanelOpened, "Success"},
        {HapticFeedback::LevelLost, "Failure"},
        {HapticFeedback::DebugTimerTapped, "LevelUp"},
    };
    // EXPECT_STREQ compares the characters; a plain comparison of the two const char pointers
    // would compare addresses.
    for (const Case& c : cases) EXPECT_STREQ(ToString(c.preset), c.name);
}

// Through the interface's event system, as a player's tap reaches it: the element's button and
// the haptic beside it both hear the click.
class HapticClickTest : public UiRig {};

TEST_F(HapticClickTest, AClickOnAnElementWithTheHapticComponentPlaysALightImpact) {
    std::vector<std::string> played;
    Platform::Haptics::SetDevice([&](const std::string& preset) { played.push_back(preset); });
    Platform::GameObject* canvas = MakeCanvas("Canvas");
    Platform::Button* button = MakeButton(canvas, "Button", {200, 200}, {540, 960});
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    auto* haptic = button->gameObject()->AddComponent<UIInteractionHaptic>();
    const Platform::Vector2 at = button->GetComponent<Platform::RectTransform>()->CanvasCenter();
    Tap(at);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(played, (std::vector<std::string>{"LightImpact"}));
    Down(at);
    // The button reaches 100 from its centre, so a move of 150 ends outside it. The press began on
    // the button but the release did not, hence neither the click nor the haptic follows.
    Move(at + Platform::Vector2(0, 150));
    Up(at + Platform::Vector2(0, 150));
    EXPECT_EQ(played.size(), 1u) << "a release elsewhere is no click";
    // Only the haptic component is switched off. The button's own listener still hears the tap,
    // which is why clicks rises to 2 while played stays at one entry.
    haptic->SetEnabled(false);
    Tap(at);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(played.size(), 1u) << "a disabled component takes no clicks";
    // The lambda holds a reference to the local vector, so it has to be removed before that vector
    // goes out of scope.
    Platform::Haptics::SetDevice(nullptr);
}

TEST_F(HapticClickTest, TheGamesButtonsCarryTheInterfaceTap) {
    std::vector<std::string> played;
    Platform::Haptics::SetDevice([&](const std::string& preset) { played.push_back(preset); });
    Platform::GameObject* canvas = MakeCanvas("Canvas");
    Platform::Button* primary = Hexhold::UiStyle::PrimaryButton(canvas, "Primary", "Go", {400, 200});
    Platform::Button* secondary = Hexhold::UiStyle::SecondaryButton(canvas, "Secondary", "Back", {400, 200});
    // Both buttons are 200 high, and the 400 offset keeps the second clear of the first so that
    // each tap meets one button.
    Hexhold::UiStyle::Place(secondary->gameObject(), {0.0f, -400.0f});
    t.Frames(1);
    for (Platform::Button* button : {primary, secondary}) {
        // Emptied for each button, so the comparison sees the presets of this tap alone.
        played.clear();
        Tap(button->GetComponent<Platform::RectTransform>()->CanvasCenter());
        EXPECT_EQ(played, (std::vector<std::string>{"LightImpact"})) << button->gameObject()->name;
    }
    Platform::Haptics::SetDevice(nullptr);
}
