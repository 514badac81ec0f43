/*
 * Follows panels through their whole life: loading by the scene loader, Init through the mediator,
 * effects on start, then hide, unload and unpause. The rig supplies a small context with probe
 * panels and records the hidden and pause signals, which the tests read back. A test registers its
 * panel scene, and any pause row it needs, before opening it. Timing is measured on the unscaled
 * clock, because several panels stop game time while they are open.
 */
#include <gtest/gtest.h>

#include "PanelRig.h"
#include "Platform/Time.h"
#include "Platform/UI/RectTransform.h"
#include "Views/Panels/AppearEffects/AppearEffectAlphaCanvas.h"
#include "Views/Panels/AppearEffects/AppearEffectFromSide.h"

using namespace Hexhold;
using namespace PanelTests;
using Platform::GameObject;

namespace {

// An effect that only notes when it is asked to show and hide.
class NotingEffect : public AppearEffect {
public:
    // Has to be set before the panel starts, because both methods write through it without a
    // check.
    std::vector<std::string>* journal = nullptr;
    void Show() override { journal->push_back("show " + gameObject()->name); }
    float Hide() override {
        journal->push_back("hide " + gameObject()->name);
        // Returns the base class's hide time, so replacing the method does not change how long the
        // panel waits.
        return HideTime();
    }
};

// A root fade of `fade` seconds and a child sliding out after `slideDelay` for `slide` seconds.
PanelDecorator TwoEffects(float fade, float slideDelay, float slide) {
    // The decorator runs later, when the scene loads, so it copies the three times instead of
    // referring to parameters that are gone by then.
    return [=](GameObject* root, ProbePanelView* view) {
        auto* alpha = root->AddComponent<AppearEffectAlphaCanvas>();
        alpha->hideDuration = fade;
        GameObject* card = UiStyle::Card(root, "Card", {600, 600});
        auto* side = card->AddComponent<AppearEffectFromSide>();
        side->hideDelay = slideDelay;
        side->hideDuration = slide;
        // Comes last because it gathers the effects that exist below the panel at the moment of
        // the call.
        view->CollectAppearEffects();
    };
}

}  // namespace

TEST(PanelFramework, APanelWithoutEffectsUnloadsTheFrameAfterHide) {
    PanelRig rig;
    rig.RegisterPanel(SceneType::ChestReceivePanel);
    ProbePanelView* view = rig.Open(SceneType::ChestReceivePanel);
    ASSERT_NE(view, nullptr);
    rig.tw.Frames(1);
    auto* loader = rig.Get<ScenesLoader>();

    view->Hide();
    EXPECT_FALSE(view->canvasGroup->interactable) << "no second press while it goes";
    EXPECT_TRUE(rig.hidden.empty());
    // Hide only begins the process: even with no effect to wait for, the announcement and the
    // unload come with the next frame.
    EXPECT_TRUE(loader->UnloadingSceneInfos().empty());

    rig.tw.Frames(1);
    EXPECT_EQ(rig.hidden, std::vector<SceneType>{SceneType::ChestReceivePanel});
    ASSERT_EQ(loader->UnloadingSceneInfos().size(), 1u) << "the unload is under way";
    rig.tw.Frames(5);
    EXPECT_FALSE(rig.Loaded(SceneType::ChestReceivePanel));
    EXPECT_EQ(rig.View(SceneType::ChestReceivePanel), nullptr);
    EXPECT_TRUE(rig.pauses.empty()) << "a panel without a pausing row gives no pause back";
    EXPECT_EQ(rig.Get<OnSceneViewLoadedSignal>()->ListenerCount(), 0u) << "the mediator left with its view";
    EXPECT_EQ(rig.Get<OnSceneViewUnloadedSignal>()->ListenerCount(), 0u);
}

// The hide waits for the longest effect in real time: the game's time scale does not matter.
class PanelHideAtTimeScale : public ::testing::TestWithParam<float> {};

TEST_P(PanelHideAtTimeScale, UnloadsAfterTheLongestEffect) {
    PanelRig rig;
    // The fade ends after 0.3 s and the slide after 0.1 + 0.4 = 0.5 s, so the panel has to wait
    // 0.5 s. Adding all the times up, or leaving out the delay, would give another result.
    rig.RegisterPanel(SceneType::ChestReceivePanel, TwoEffects(0.3f, 0.1f, 0.4f));
    ProbePanelView* view = rig.Open(SceneType::ChestReceivePanel);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->appearEffects.size(), 2u);
    rig.tw.Seconds(0.5);  // shown
    // Changed only after the panel is shown, so both runs hide from the same state. The rig's
    // destructor sets the scale back to 1.
    Platform::Time::SetTimeScale(GetParam());
    auto* group = view->canvasGroup;

    const double hiddenAt = rig.Now();
    view->Hide();
    // One step past the fade's end the root is already invisible, but the slide still runs, so the
    // panel must not count as hidden yet.
    rig.tw.Seconds(0.3 + TestWorld::Step);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f) << "the fade runs in real time";
    EXPECT_EQ(view->hiddenCalls, 0);
    while (view->hiddenCalls == 0 && rig.Now() < hiddenAt + 2.0) rig.tw.Frames(1);
    // The end can only be noticed on a frame, so it may come up to one step late but not early;
    // 1e-6 absorbs rounding of the summed time.
    EXPECT_GE(rig.Now() - hiddenAt, 0.5 - 1e-6);
    EXPECT_LE(rig.Now() - hiddenAt, 0.5 + TestWorld::Step + 1e-6);
    rig.tw.Frames(5);
    EXPECT_FALSE(rig.Loaded(SceneType::ChestReceivePanel));
}

INSTANTIATE_TEST_SUITE_P(TimeScales, PanelHideAtTimeScale, ::testing::Values(1.0f, 0.0f));

TEST(PanelFramework, EffectsShowOnStartInListOrderAndHideInListOrder) {
    PanelRig rig;
    std::vector<std::string> journal;
    rig.RegisterPanel(SceneType::ChestReceivePanel, [&](GameObject* root, ProbePanelView* view) {
        GameObject* a = GameObject::Create("A", root->transform());
        GameObject* b = GameObject::Create("B", a->transform());
        GameObject* c = GameObject::Create("C", root->transform());
        for (GameObject* go : {a, b, c}) go->AddComponent<NotingEffect>()->journal = &journal;
        view->CollectAppearEffects();
        // Collecting gives A, B, C; swapping the ends gives C, B, A, an order that a walk through
        // the tree would not produce.
        std::swap(view->appearEffects[0], view->appearEffects[2]);  // the list's order counts, not the tree's
    });
    ProbePanelView* view = rig.Open(SceneType::ChestReceivePanel);
    ASSERT_NE(view, nullptr);
    // The panel started in the frame its scene loaded.
    EXPECT_EQ(journal, (std::vector<std::string>{"show C", "show B", "show A"}));
    journal.clear();
    // The effects are told to hide inside this call, so the journal can be read without running a
    // frame.
    view->Hide();
    EXPECT_EQ(journal, (std::vector<std::string>{"hide C", "hide B", "hide A"}));
}

TEST(PanelFramework, CollectAppearEffectsFindsEveryEffectBelowInHierarchyOrder) {
    PanelRig rig;
    GameObject* root = UiStyle::PanelRoot("Panel", 10);
    auto* view = root->AddComponent<ProbePanelView>();
    GameObject* a = GameObject::Create("A", root->transform());
    GameObject* b = GameObject::Create("B", a->transform());
    GameObject* c = GameObject::Create("C", root->transform());
    // An inactive object's effect has to be collected as well.
    c->SetActive(false);
    auto* ea = a->AddComponent<AppearEffectAlphaCanvas>();
    auto* eb = b->AddComponent<AppearEffectFromSide>();
    auto* ec = c->AddComponent<AppearEffectAlphaCanvas>();
    // The list already holds one effect, so collecting must replace the content; appending would
    // leave `eb` in it twice.
    view->appearEffects = {eb};
    view->CollectAppearEffects();
    EXPECT_EQ(view->appearEffects, (std::vector<AppearEffect*>{ea, eb, ec}));
}

TEST(PanelFramework, OnlyTheOwnScenesLoadInitialisesWithItsData) {
    PanelRig rig;
    rig.RegisterPanel(SceneType::ChestReceivePanel);
    rig.RegisterPanel(SceneType::NewTowerPanel);
    ProbePanelView* chest = rig.Open(SceneType::ChestReceivePanel);
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->inits, 1);
    EXPECT_FALSE(chest->lastData.has_value());

    // The first panel stays open, so both mediators hear this load through the shared signal and
    // each must react only to its own scene type.
    ProbePanelView* tower = rig.Open(SceneType::NewTowerPanel, std::any(7));
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(tower->inits, 1);
    ASSERT_TRUE(tower->lastData.has_value());
    EXPECT_EQ(std::any_cast<int>(tower->lastData), 7);
    EXPECT_EQ(chest->inits, 1) << "another panel's load is not this panel's";

    // A load without scene info reaches the mediators as null, which they have to ignore.
    rig.Get<OnSceneViewLoadedSignal>()->Dispatch(nullptr);  // the loading scene's load carries none
    const SceneInfo other(SceneType::WinPanel, {});
    rig.Get<OnSceneViewLoadedSignal>()->Dispatch(&other);
    EXPECT_EQ(chest->inits, 1);
    EXPECT_EQ(tower->inits, 1);
}

TEST(PanelFramework, DontUnpauseLeavesTheGamePaused) {
    PanelRig rig;
    rig.SetRow(SceneType::WinPanel, true, 0.0f);
    rig.RegisterPanel(SceneType::WinPanel);
    ProbePanelView* view = rig.Open(SceneType::WinPanel);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(rig.Get<PauseManager>()->IsPause);
    // Drops the pause request recorded on opening, so what follows in the list comes from the hide
    // alone.
    rig.pauses.clear();

    // Has to be set before Hide, because the unpause is requested during that call.
    view->dontUnpause = true;
    view->Hide();
    rig.tw.Seconds(1.0);
    EXPECT_FALSE(rig.Loaded(SceneType::WinPanel));
    EXPECT_TRUE(rig.pauses.empty());
    EXPECT_TRUE(rig.Get<PauseManager>()->IsPause);
    EXPECT_EQ(Platform::Time::timeScale(), 0.0f);
}

TEST(PanelFramework, TheUnpauseIsAskedForWhenHidingStartsAndComesAfterTheDelay) {
    PanelRig rig;
    rig.SetRow(SceneType::PausePanel, true, 0.5f);
    rig.SetRow(SceneType::PausePanel, false, 0.0f);  // only the first row of a type counts
    // The effects end after 0.3 s but the row's delay is 0.5 s, so the unpause has to arrive after
    // the panel's own hide time is over.
    rig.RegisterPanel(SceneType::PausePanel, TwoEffects(0.3f, 0.0f, 0.3f));
    ProbePanelView* view = rig.Open(SceneType::PausePanel);
    ASSERT_NE(view, nullptr);
    rig.tw.Seconds(0.5);
    EXPECT_EQ(Platform::Time::timeScale(), 0.0f);
    rig.pauses.clear();

    const double hiddenAt = rig.Now();
    view->Hide();
    ASSERT_EQ(rig.pauses.size(), 1u) << "asked at once, not when the scene goes";
    EXPECT_FALSE(rig.pauses[0].first);
    EXPECT_FLOAT_EQ(rig.pauses[0].second, 0.5f);
    // The manager's flag changes with the request, while the time scale stays 0 until the delay
    // has passed. Code that reads the flag sees the game as running earlier than its clock does.
    EXPECT_FALSE(rig.Get<PauseManager>()->IsPause);

    while (Platform::Time::timeScale() == 0.0f && rig.Now() < hiddenAt + 2.0) rig.tw.Frames(1);
    EXPECT_EQ(Platform::Time::timeScale(), 1.0f);
    // The delay counts from the call to Hide. Counted from the end of the effects it would take
    // 0.3 + 0.5 = 0.8 s and miss the upper bound.
    EXPECT_GE(rig.Now() - hiddenAt, 0.5 - 1e-6);
    EXPECT_LE(rig.Now() - hiddenAt, 0.5 + 2 * TestWorld::Step + 1e-6);
}

TEST(PanelFramework, HidingTwiceUnloadsOnceAndAnnouncesEachHide) {
    PanelRig rig;
    rig.RegisterPanel(SceneType::ChestReceivePanel);
    ProbePanelView* view = rig.Open(SceneType::ChestReceivePanel);
    ASSERT_NE(view, nullptr);
    view->Hide();
    // Comes in the same frame, before the first unload has begun. Both hides are announced, but
    // the loader accepts one unload and logs the other as prohibited.
    view->Hide();
    rig.tw.Frames(5);
    EXPECT_EQ(rig.hidden.size(), 2u);
    EXPECT_EQ(rig.tw.CountLogged("ScenesLoader => Multiple scene unload attempts are prohibited!"), 1);
    EXPECT_FALSE(rig.Loaded(SceneType::ChestReceivePanel));
}
