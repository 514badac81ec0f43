/*
 * Runs the barracks counter's view and mediator against barracks that are only listed, and checks
 * its intro, its count and its clean-up. Each test adds its barracks first, then builds the view
 * with MakeCounter and steps time with Frames and Seconds. Deaths and tutorial stages reach the
 * view through the fixture's signals, and ExpectIntroEnded holds the end state that the normal and
 * the tutorial intro share.
 */
#include <gtest/gtest.h>

#include "Platform/Transform.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Readouts/ReadoutFixture.h"

using namespace Hexhold;
using ReadoutTesting::BuildScope;
using ReadoutTesting::ReadoutFixture;

namespace {

constexpr float StartY = 600.0f;
// Both coordinates differ from the intro's starting point (0, -StartY), so a counter that never
// came back to its place would fail ExpectIntroEnded.
const Platform::Vector3 Home{40.0f, -10.0f, 0.0f};

AliveEnemyBarracksCounterView* MakeCounter() {
    // The scope lasts until the function returns, so the view wakes only after its startY, text
    // and timer group are set.
    BuildScope build;
    Platform::GameObject* go = Platform::GameObject::Create("BarracksCounter");
    go->AddComponent<Platform::RectTransform>();
    go->transform()->SetLocalPosition(Home);
    auto* view = go->AddComponent<AliveEnemyBarracksCounterView>();
    view->startY = StartY;
    view->alliveEnemyBarrackText =
        Platform::GameObject::Create("Text", go->transform())->AddComponent<Platform::Text>();
    Platform::GameObject* timer = Platform::GameObject::Create("WaveTimer");
    timer->AddComponent<Platform::RectTransform>();
    view->timerGroup = timer->AddComponent<Platform::CanvasGroup>();
    return view;
}

// The count is passed in because it depends on the barracks the test listed; the rest of the end
// state is the same for every intro.
void ExpectIntroEnded(const AliveEnemyBarracksCounterView* view, const char* text) {
    EXPECT_TRUE(view->IntroPlayed());
    EXPECT_FALSE(view->IsIntroPlaying());
    const Platform::Transform* t = view->transform();
    EXPECT_NEAR(t->localScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(t->localScale().y, 1.0f, 1e-4f);
    EXPECT_NEAR(t->localPosition().x, Home.x, 1e-3f);
    EXPECT_NEAR(t->localPosition().y, Home.y, 1e-3f);
    EXPECT_FLOAT_EQ(view->timerGroup->alpha, 1.0f);
    EXPECT_EQ(view->alliveEnemyBarrackText->text, text);
}

}  // namespace

// Hidden at first; 0.3 s in it drops below its place with the level's count, grows, bounces,
// settles back, and then the wave countdown's group fades in.
TEST(BarracksCounter, TheIntroShowsTheCountAndEndsInPlace) {
    ReadoutFixture f;
    for (int i = 0; i < 3; ++i) f.AddBarrack();
    f.AddBarrack(BarrackType::Challenge);  // portals are not counted
    AliveEnemyBarracksCounterView* view = MakeCounter();
    f.Frames(1);
    // The counter is hidden by a zero scale, not by deactivating it, and the intro already counts
    // as playing during its opening delay, while the text is still empty.
    EXPECT_FLOAT_EQ(view->transform()->localScale().x, 0.0f);
    EXPECT_FLOAT_EQ(view->timerGroup->alpha, 0.0f);
    EXPECT_TRUE(view->IsIntroPlaying());
    EXPECT_EQ(view->alliveEnemyBarrackText->text, "");

    // Just past the 0.3 s delay: the count is written and the view has jumped to (0, -600). The
    // portal is missing from both numbers.
    f.Seconds(0.35);
    EXPECT_EQ(view->alliveEnemyBarrackText->text, "3/3");
    EXPECT_EQ(view->StartAmountOfEnemyBases(), 3);
    EXPECT_FLOAT_EQ(view->transform()->localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(view->transform()->localPosition().y, -StartY);
    // About 0.75 s in, the growth overshoots full size before it settles back to 1.
    f.Seconds(0.4);
    EXPECT_GT(view->transform()->localScale().x, 1.0f);

    f.Seconds(1.5);
    ExpectIntroEnded(view, "3/3");
}

// The 2.5 s wait lets the intro finish, so later text changes come from the deaths alone. The
// second number stays at the starting amount of 3 while the first falls to 0, and the portal's
// death changes neither.
TEST(BarracksCounter, EveryBarracksDeathRefreshesTheCount) {
    ReadoutFixture f;
    std::vector<EnemyBarracksView*> barracks;
    for (int i = 0; i < 3; ++i) barracks.push_back(f.AddBarrack());
    EnemyBarracksView* portal = f.AddBarrack(BarrackType::Challenge);
    AliveEnemyBarracksCounterView* view = MakeCounter();
    f.Frames(1);
    f.Seconds(2.5);
    f.KillBarrack(barracks[1]);
    EXPECT_EQ(view->alliveEnemyBarrackText->text, "2/3");
    f.KillBarrack(portal);
    EXPECT_EQ(view->alliveEnemyBarrackText->text, "2/3");
    f.KillBarrack(barracks[0]);
    f.KillBarrack(barracks[2]);
    EXPECT_EQ(view->alliveEnemyBarrackText->text, "0/3");
}

// The tutorial level introduces the counter when its main stage 6 starts, and only once.
TEST(BarracksCounter, TheTutorialIntroducesItAtMainStageSix) {
    ReadoutFixture f(true);
    f.AddBarrack();
    AliveEnemyBarracksCounterView* view = MakeCounter();
    f.Frames(1);
    // Longer than a whole intro, so a counter that started by itself, as on other levels, would be
    // caught here.
    f.Seconds(3.0);
    EXPECT_FALSE(view->IsIntroPlaying());
    EXPECT_FLOAT_EQ(view->transform()->localScale().x, 0.0f);

    // Each row differs from the real trigger, main stage 6 started, in a single field: the stage,
    // the state or the type.
    const struct {
        int stage;
        TutorStageInfo::State state;
        TutorStageInfo::Type type;
    } ignored[] = {{5, TutorStageInfo::State::Started, TutorStageInfo::Type::Main},
                   {6, TutorStageInfo::State::Completed, TutorStageInfo::Type::Main},
                   {6, TutorStageInfo::State::Started, TutorStageInfo::Type::Lobby}};
    for (const auto& c : ignored) f.ChangeTutorStage(c.stage, c.state, c.type);
    f.Seconds(1.0);
    EXPECT_FALSE(view->IsIntroPlaying());
    EXPECT_FLOAT_EQ(view->timerGroup->alpha, 0.0f);

    f.ChangeTutorStage(6);
    // No frame runs in between: the intro starts within the signal's dispatch.
    EXPECT_TRUE(view->IsIntroPlaying());
    f.Seconds(2.5);
    ExpectIntroEnded(view, "1/1");

    f.ChangeTutorStage(6);  // a failed drop at stage 7 starts stage 6 again
    EXPECT_FALSE(view->IsIntroPlaying());
}

// The listener counts are taken once the counter has registered, so each must fall by exactly one
// when it goes.
TEST(BarracksCounter, ADestroyedCounterStopsListeningAndKillsItsIntro) {
    ReadoutFixture f(true);
    f.AddBarrack();
    AliveEnemyBarracksCounterView* view = MakeCounter();
    f.Frames(1);
    const size_t died = f.barrackDied->ListenerCount();
    const size_t stages = f.tutorStageChange->ListenerCount();
    f.ChangeTutorStage(6);
    ASSERT_TRUE(view->IsIntroPlaying());
    Platform::Destroy(view->gameObject());
    f.Frames(1);
    EXPECT_EQ(f.barrackDied->ListenerCount(), died - 1);
    EXPECT_EQ(f.tutorStageChange->ListenerCount(), stages - 1);
    // Nothing is expected here; the time only gives a leftover intro step the chance to run on the
    // destroyed view.
    f.Seconds(3.0);
}
