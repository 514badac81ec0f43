/*
 * Checks the rising "+N" coins text together with the mediator that prepares it. The fixture binds
 * a whole game context and starts it before a view is made, since the mediator is attached and
 * injected through that context. Progress decides whether a new text starts hidden, and Play then
 * shows it in one of two ways, chosen by its second argument. The tests set the progress first,
 * make the view, and read its object, text, position and trigger history.
 */
#include <gtest/gtest.h>

#include "Components/FloatingCoinsTextView.h"
#include "Managers/ProgressManager.h"
#include "PartialGame.h"
#include "Platform/Animator.h"
#include "Platform/Framework/Context.h"
#include "Platform/GameObject.h"
#include "Platform/Rendering/TextMesh.h"
#include "Platform/Transform.h"
#include "Prefabs/FloatingCoinsTextPrefab.h"
#include "TestWorld.h"
#include "Utils/Signals.h"

using namespace Hexhold;

namespace {
struct FloatingText : ::testing::Test {
    Platform::Framework::Context context;
    TestWorld tw;  // after the context: its views go first
    ProgressManager* progress = nullptr;

    // Every binding comes before Start, which reports false when a dependency is not bound. The
    // ASSERT makes googletest skip the test body in that case, so no test runs on a half-built
    // context.
    void SetUp() override {
        progress = &context.BindSingleton<ProgressManager>();
        context.BindSingleton<LevelPassedSignal>();
        context.BindSingleton<TutorLevelFinishedSignal>();
        context.BindMediator<FloatingCoinsTextView, FloatingCoinsTextMediator>();
        HexholdTesting::BindTheRestOfTheGame(context);
        ASSERT_TRUE(context.Start());
    }

    // The text is a child of a source standing at (3, 0, 1), so the positions the tests compare
    // are local: 1.2 above the source, wherever that is. Set MaxPassedActualLevelNum before
    // calling this, as the hidden state is settled while the view is created.
    FloatingCoinsTextView* Make() {
        Platform::GameObject* source = Platform::GameObject::Create("Source");
        source->transform()->SetLocalPosition(Platform::Vector3(3.0f, 0.0f, 1.0f));
        return FloatingCoinsTextPrefab::Create("FloatingCoinsText", source->transform(), 1.2f);
    }
    // Adds 1 for each recorded trigger equal to ShowTrigger, so other triggers in the history do
    // not disturb the count.
    static int ShowTriggers(const FloatingCoinsTextView* view) {
        int n = 0;
        for (const std::string& t : view->animator->TriggerHistory()) n += t == FloatingCoinsTextView::ShowTrigger;
        return n;
    }
};
}  // namespace

TEST_F(FloatingText, TheMediatorInitialisesTheTextHiddenOnlyInTheFirstLevel) {
    progress->MaxPassedActualLevelNum = 0;
    FloatingCoinsTextView* first = Make();
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_EQ(first->InitialPosition(), Platform::Vector3(0.0f, 1.2f, 0.0f));
    progress->MaxPassedActualLevelNum = 3;
    FloatingCoinsTextView* later = Make();
    EXPECT_TRUE(later->gameObject()->activeSelf());
}

TEST_F(FloatingText, PlayShowsPlusTheAmountAtItsPlaceAndFiresShow) {
    progress->MaxPassedActualLevelNum = 0;
    FloatingCoinsTextView* view = Make();
    tw.Frames(1);
    view->transform()->SetLocalPosition(Platform::Vector3(0.0f, 5.0f, 0.0f));  // where the last rise left it
    // With false, Play puts the text back from y = 5 to its initial 1.2 before the rise. Without
    // that reset each payment would start where the last one ended and the text would climb away
    // from its source.
    view->Play(7, false);
    EXPECT_TRUE(view->gameObject()->activeSelf()) << "shown even in the first level once it pays";
    EXPECT_EQ(view->text->text, "+7");
    EXPECT_EQ(view->transform()->localPosition(), view->InitialPosition());
    EXPECT_EQ(ShowTriggers(view), 1);
    tw.Seconds(FloatingCoinsTextView::ShowDuration + 0.1);
    EXPECT_NEAR(view->transform()->localPosition().y, view->InitialPosition().y + FloatingCoinsTextView::RiseHeight,
                1e-4f);
    EXPECT_NEAR(view->text->color.a, 0.0f, 1e-4f) << "it fades out as it rises";
    EXPECT_TRUE(view->gameObject()->activeSelf()) << "it stays shown; its animation decides what is seen";
}

TEST_F(FloatingText, PlayByActivatingTheObjectOnlyShowsTheText) {
    progress->MaxPassedActualLevelNum = 0;
    FloatingCoinsTextView* view = Make();
    tw.Frames(1);
    view->transform()->SetLocalPosition(Platform::Vector3(0.0f, 5.0f, 0.0f));
    // With true, Play sets the text and activates the object, but leaves the position at y = 5 and
    // fires no trigger.
    view->Play(7, true);
    EXPECT_TRUE(view->gameObject()->activeSelf());
    EXPECT_EQ(view->text->text, "+7");
    EXPECT_EQ(view->transform()->localPosition(), Platform::Vector3(0.0f, 5.0f, 0.0f));
    EXPECT_EQ(ShowTriggers(view), 0);
}
