/*
 * Tests the lobby's level card: which levels can be chosen, what the card shows for them, and how
 * the choice carries into the played level and back. An arrow or a swipe changes
 * ChosenLevelNumToPlay at once, while the card follows with a 0.3 s animation that swaps the text
 * halfway and drops further presses until it ends. That is why the tests run half a second of
 * frames between moves. They share the fixture's `progress`, `lobby` and `chooser` pointers, which
 * a boot fills in and which go stale when the lobby unloads.
 */
#include <gtest/gtest.h>

#include "Components/SwipeHandlerOnImage.h"
#include "LobbyFixture.h"
#include "Managers/ScenesLoader.h"
#include "Managers/TreasureManager.h"
#include "Platform/Animator.h"
#include "Platform/Time.h"
#include "Platform/UI/CanvasGroup.h"
#include "Utils/Signals.h"
#include "Views/LevelBuilderView.h"
#include "Views/UI/MapMiniatureView.h"

using namespace Hexhold;

namespace {
// Offsets in screen pixels from touch to release. Drag splits each into ten steps, so the finger
// moves 30 pixels a frame.
constexpr Platform::Vector2 SwipeLeft{-300.0f, 0.0f};
constexpr Platform::Vector2 SwipeRight{300.0f, 0.0f};
}  // namespace

TEST_F(LobbyFixture, WithOneLevelReachedBothArrowsAreDisabledAndSwipesDoNothing) {
    BootIntoLobby(1);
    EXPECT_EQ(LevelText(), "1. Green Valley");
    EXPECT_FALSE(ButtonNamed("LevelLeftButton")->interactable);
    EXPECT_FALSE(ButtonNamed("LevelRightButton")->interactable);
    ASSERT_NE(chooser->mapMiniature, nullptr);
    EXPECT_GT(chooser->mapMiniature->DotCount(), 20) << "the card shows level 1's map in miniature";
    // A map text that is no map leaves the miniature empty and says so.
    chooser->mapMiniature->Show("Levels/Broken.json", "{\"cells\": 3}");
    // Level 1's dots were there a moment ago, so zero also proves that a failed Show clears the
    // earlier map.
    EXPECT_EQ(chooser->mapMiniature->DotCount(), 0);
    EXPECT_TRUE(world->Logged("Levels/Broken.json: no map to show in miniature"));
    chooser->mapMiniature->Show(
        "Levels/Small.json",
        R"({"cells": [{"col": 0, "row": 0}, {"col": 1, "row": 0, "kind": "Hole"}, {"col": 2, "row": 0}]})");
    // Three cells less one hole. The count also shows that Show replaces the dots instead of
    // adding to them.
    EXPECT_EQ(chooser->mapMiniature->DotCount(), 2) << "holes draw nothing";
    for (const char* arrow : {"LevelLeftButton", "LevelRightButton"})
        EXPECT_LT(ButtonNamed(arrow)->GetComponent<Platform::CanvasGroup>()->alpha, 0.5f) << arrow << " looks disabled";
    EXPECT_FALSE(Press("LevelLeftButton"));
    EXPECT_FALSE(Press("LevelRightButton"));
    // A swipe does not go through the arrow buttons, so their disabled state cannot stop it and
    // the chooser has to check the limits itself.
    for (Platform::Vector2 swipe : {SwipeLeft, SwipeRight}) Drag(CenterOf("LevelCard"), swipe);
    world->Seconds(0.5);
    EXPECT_EQ(progress->ChosenLevelNumToPlay, 1);
    EXPECT_EQ(LevelText(), "1. Green Valley");
    EXPECT_FALSE(chooser->IsAnimatingTransition());
    // An empty history means that no animation was started at all, not just that one has already
    // finished.
    EXPECT_TRUE(chooser->animator->TriggerHistory().empty());
}

TEST_F(LobbyFixture, ChoosingLevelTwoOfFiveAndPlayingStartsLevelTwoAndTheChoiceStays) {
    BootIntoLobby(5);
    EXPECT_EQ(progress->ChosenLevelNumToPlay, 5) << "the lobby opens on the highest level reached";
    EXPECT_EQ(LevelText(), "5. Ashen Plains");
    EXPECT_FALSE(ButtonNamed("LevelRightButton")->interactable);
    EXPECT_EQ(Platform::Time::timeScale(), 0.0f) << "the level behind stands still";
    // Two arrow presses and one swipe to the right (which goes back like the left arrow).
    for (int i = 0; i < 2; ++i) {
        // Each press needs the previous animation to be over, or it would be dropped. Two presses
        // and the swipe take the choice from 5 to 2.
        ASSERT_TRUE(Press("LevelLeftButton"));
        world->Seconds(0.5);
    }
    Drag(CenterOf("LevelCard"), SwipeRight);
    world->Seconds(0.5);
    EXPECT_EQ(progress->ChosenLevelNumToPlay, 2);
    EXPECT_EQ(LevelText(), "2. Stony Ford");
    EXPECT_TRUE(ButtonNamed("LevelRightButton")->interactable);
    // Browsing must not load a level's files; that happens once the level is started.
    EXPECT_FALSE(world->Logged("Level2_Barrack"));
    // Only an arrow that leads nowhere is faded.
    EXPECT_EQ(ButtonNamed("LevelRightButton")->GetComponent<Platform::CanvasGroup>()->alpha, 1.0f);

    ASSERT_TRUE(Press("HomeButton"));
    world->Seconds(1.0);
    EXPECT_TRUE(world->Logged("Lobby: level 2 starts"));
    EXPECT_TRUE(world->Logged("attempt to load config file... Level2_Barrack"));
    // The lobby opened on level 5, so this shows that the start used the choice and not the
    // highest level reached.
    EXPECT_FALSE(world->Logged("Level5_"));
    EXPECT_EQ(Platform::Time::timeScale(), 1.0f);
    EXPECT_FALSE(SceneLoaded("LobbyPanel")) << "the lobby hides and unloads";
    EXPECT_TRUE(SceneLoaded("GamePanel"));

    // Leaving the level comes back to the lobby on the same choice.
    Get<ScenesLoader>()->LoadScene(SceneType::LoadingScene);
    // The old panel has been unloaded. Without the reset the loop below would not run and the test
    // would go on with a dead pointer.
    lobby = nullptr;
    for (int i = 0; i < 900 && lobby == nullptr; ++i) {
        world->Frames(1);
        lobby = Find<LobbyPanelView>();
    }
    ASSERT_NE(lobby, nullptr);
    world->Seconds(0.5);
    EXPECT_EQ(Platform::Time::timeScale(), 0.0f) << "after the restart's unpause, the lobby still holds the level";
    // The chooser belonged to the old lobby as well, and LevelText reads through it, so it is
    // looked up again first.
    chooser = Find<LevelChooserView>();
    EXPECT_EQ(progress->ChosenLevelNumToPlay, 2);
    EXPECT_EQ(LevelText(), "2. Stony Ford");
}

TEST_F(LobbyFixture, ThreeQuickRightPressesDuringOneTransitionMoveTheChoiceByOne) {
    BootIntoLobby(5);
    // Writing the choice directly bypasses the chooser, so the buttons and text are refreshed by
    // hand. Otherwise the right arrow would still be disabled from level 5 and Press would fail.
    progress->ChosenLevelNumToPlay = 1;
    chooser->SetInteractableStateOfButtons();
    chooser->SetLevelText();
    // The arrow stays pressable, so Press returns true each time and the chooser itself drops the
    // extra taps. A tap takes two frames, which puts all three inside one animation.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Press("LevelRightButton")) << i;
    EXPECT_TRUE(chooser->IsAnimatingTransition());
    EXPECT_EQ(progress->ChosenLevelNumToPlay, 2) << "the choice changes at once";
    world->Seconds(0.5);
    EXPECT_FALSE(chooser->IsAnimatingTransition());
    EXPECT_EQ(progress->ChosenLevelNumToPlay, 2);
    EXPECT_EQ(LevelText(), "2. Stony Ford");
    EXPECT_EQ(chooser->animator->TriggerHistory().size(), 1u);
    // Once the card has settled it moves again.
    ASSERT_TRUE(Press("LevelRightButton"));
    world->Seconds(0.5);
    EXPECT_EQ(progress->ChosenLevelNumToPlay, 3);
}

TEST_F(LobbyFixture, TheCardChangesItsTextAtTheAnimationsMiddle) {
    BootIntoLobby(3);
    // Called directly instead of through Press, so no frame passes before the checks below.
    chooser->OnLeftButtonClicked();
    EXPECT_EQ(progress->ChosenLevelNumToPlay, 2);
    EXPECT_EQ(LevelText(), "3. Misty Marsh") << "the old level leaves first";
    world->Frames(12);  // past the middle (0.15 s), before the end (0.3 s)
    EXPECT_EQ(LevelText(), "2. Stony Ford");
    EXPECT_TRUE(chooser->IsAnimatingTransition());
    world->Frames(12);
    EXPECT_FALSE(chooser->IsAnimatingTransition());
}

TEST_F(LobbyFixture, LevelsPastTheNameListShowTheReplayedLevelsName) {
    BootIntoLobby(1);
    // The expected names below depend on a list of 20.
    const size_t configured = progress->GetLevelsConfig()->Levels.size();
    ASSERT_EQ(configured, 20u);
    struct Case {
        int level;
        const char* text;
    };
    // The number is shown as it is, while the name wraps around the list: level 21 gives (21 - 1)
    // % 20 + 1 = 1 and level 42 gives (42 - 1) % 20 + 1 = 2.
    for (const Case& c : {Case{1, "1. Green Valley"}, Case{20, "20. Last Stand"}, Case{21, "21. Green Valley"},
                          Case{42, "42. Stony Ford"}})
        EXPECT_EQ(chooser->LevelText(c.level), c.text) << c.level;
}

TEST_F(LobbyFixture, TheTreasureHintShowsForLevelsWithTreasuresAndTheNextTouchClosesIt) {
    BootIntoLobby(2, [this] {
        // Level 2 still hides a treasure, level 1 hides none.
        auto& levels = progress->TreasuresOnLevels;
        ASSERT_GE(levels.size(), 2u);
        // The list counts from 0, so levels[0] is level 1. The flags are set before the lobby
        // starts because the boot opens on level 2 and shows the hint from them.
        for (auto& [id, available] : levels[0]) available = false;
        levels[1][0] = true;
    });
    Platform::GameObject* hint = chooser->showNotifButton->gameObject();
    EXPECT_TRUE(hint->activeSelf());
    ASSERT_TRUE(Press("TreasureHintButton"));
    world->Seconds(0.6);
    EXPECT_TRUE(chooser->IsTipShown()) << "the touch that opened the hint does not close it";
    EXPECT_FLOAT_EQ(chooser->canvasGroup->alpha, 1.0f);
    // A touch away from the hint button is enough to close the tip.
    Tap({540.0f, 1500.0f});
    world->Seconds(0.6);
    EXPECT_FALSE(chooser->IsTipShown());
    EXPECT_FLOAT_EQ(chooser->canvasGroup->alpha, 0.0f);

    ASSERT_TRUE(Press("LevelLeftButton"));
    world->Seconds(0.5);
    EXPECT_FALSE(hint->activeSelf()) << "level 1 has no treasure left";
}

// The chooser takes only its own swipe callbacks with it; another listener on the card still hears.
TEST_F(LobbyFixture, TheChooserGoingLeavesOtherSwipeListenersInPlace) {
    BootIntoLobby(3);
    int heard = 0;
    // The entry carries an owner key, here the address of `heard`, which tells it apart from the
    // chooser's own callbacks.
    chooser->swipeAreaImage->OnSwipeLeft.push_back({&heard, [&heard] { ++heard; }});
    // From here on `chooser` is dangling, so LevelText must not be called. The frames below let
    // the removal finish before the swipe.
    world->world.Destroy(chooser);
    world->Frames(2);
    Drag(CenterOf("LevelCard"), SwipeLeft);
    EXPECT_EQ(heard, 1);
}
