/*
 * Checks how the tutorial manager moves its one stage record, by direct calls to CompleteStage and
 * ReturnToPreviousStep, by player events, and by the map and scene signals that start a tutorial.
 * The results are read from the fixture's vectors of changes, completions and pauses, and from the
 * record itself. Cases of a table run in a loop on one fixture, so each pass first sets the stage,
 * progress or save it depends on; otherwise the case before it would decide the outcome.
 */
#include <nlohmann/json.hpp>

#include "Managers/ItemsManager.h"
#include "TutorFixture.h"

using namespace Hexhold;
using Type = TutorStageInfo::Type;

// Completing stage N announces 0 to N as completed, wherever the record stood, and then starts N +
// 1: from stage 6, completing 1 gives Done(0), Done(1), Begun(2). With -1 there is nothing to
// announce as completed, so from stage 2 the only change is Begun(3).
TEST_F(TutorFixture, CompletingAStageAnnouncesEveryEarlierStageInOrderThenStartsTheNext) {
    struct Case {
        const char* what;
        int current;
        int complete;
        std::vector<Change> expected;
    };
    const Case cases[] = {
        {"the running stage", 0, 0, {Done(0), Begun(1)}},
        {"stage 2 taken from a slot", 2, 2, {Done(0), Done(1), Done(2), Begun(3)}},
        {"a later stage than the running one", 3, 5, {Done(0), Done(1), Done(2), Done(3), Done(4), Done(5), Begun(6)}},
        {"an earlier stage than the running one", 6, 1, {Done(0), Done(1), Begun(2)}},
        {"a completer left at -1 skips the running stage", 2, -1, {Begun(3)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        At(c.current);
        // The vectors still hold the previous case's entries; without this the exact comparisons
        // below would see both.
        Forget();
        tutor->CompleteStage(c.complete);
        EXPECT_EQ(changes, c.expected);
        // One report per call, carrying the argument as given, even -1, however many stages were
        // announced as completed.
        EXPECT_EQ(completed, std::vector<int>{c.complete}) << "analytics hear of the stage named";
        EXPECT_EQ(tutor->CurrentStageInfo.StageNum, c.expected.back().stage);
        EXPECT_EQ(tutor->CurrentStageInfo.CurrentState, TutorStageInfo::State::Started);
        EXPECT_EQ(tutor->CurrentStageInfo.TutorType, Type::Main) << "the record keeps its tutorial";
    }
}

TEST_F(TutorFixture, EveryChangeCarriesTheOneSharedRecord) {
    std::vector<TutorStageInfo*> records;
    // Keyed by the address of the local vector, so it can be removed without touching the
    // fixture's own listener on the same signal.
    Get<OnTutorStageChangeSignal>()->AddListener(&records, [&](TutorStageInfo* info) { records.push_back(info); });
    At(1);
    tutor->CompleteStage(1);
    tutor->ReturnToPreviousStep(2);
    // Has to happen before the test returns, as the lambda refers to a local vector.
    Get<OnTutorStageChangeSignal>()->RemoveAllListeners(&records);
    ASSERT_FALSE(records.empty());
    // Same address each time: a listener that needs a past stage must copy the fields during the
    // call.
    for (TutorStageInfo* info : records) EXPECT_EQ(info, &tutor->CurrentStageInfo);
}

// A drop that builds nothing at stage 3 or 7 sends the tutorial back to taking the tower.
TEST_F(TutorFixture, AFailedDropStartsTheStageOfTakingTheTowerAgain) {
    struct Case {
        int current;
        std::vector<Change> expected;
    };
    const Case cases[] = {
        {3, {Done(0), Done(1), Done(2), Done(3), Begun(2)}},
        {7, {Done(0), Done(1), Done(2), Done(3), Done(4), Done(5), Done(6), Done(7), Begun(6)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        At(c.current);
        Forget();
        // The argument is the stage to start again, not the one that failed. From 3 the call
        // passes 2, and stages 0 to 3 are still announced as completed before Begun(2).
        tutor->ReturnToPreviousStep(c.current - 1);
        EXPECT_EQ(changes, c.expected);
        EXPECT_TRUE(completed.empty()) << "going back completes nothing";
        EXPECT_TRUE(pauses.empty());
        EXPECT_EQ(tutor->CurrentStageInfo.StageNum, c.current - 1);
    }
}

// Completing stage 3 of the main tutorial lets the game run again; stage 2 of the lobby tutorial
// is recorded so that it never comes back. Nothing else touches the pause or the save.
TEST_F(TutorFixture, StageThreeOfTheMainTutorialResumesAndStageTwoOfTheLobbyIsSaved) {
    struct Case {
        const char* what;
        Type type;
        int stage;
        std::vector<Pause> pauses;
        bool saved;
    };
    const Case cases[] = {
        {"main stage 3", Type::Main, 3, {{false, 0.0f}}, false},
        {"main stage 2", Type::Main, 2, {}, false},
        {"main stage 7", Type::Main, 7, {}, false},
        {"lobby stage 3", Type::Lobby, 3, {}, false},
        {"lobby stage 1", Type::Lobby, 1, {}, false},
        {"lobby stage 2", Type::Lobby, 2, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both the stored key and the flag in memory are cleared, so a save made by one case
        // cannot pass for the work of another.
        store.DeleteAll();
        progress->ShownLobbyTutor = false;
        At(c.stage, c.type);
        Forget();
        tutor->CompleteStage(c.stage);
        // The pair {false, 0.0f} is a request to resume without delay; an empty list means no
        // request at all.
        EXPECT_EQ(pauses, c.pauses);
        EXPECT_EQ(progress->ShownLobbyTutor, c.saved);
        // An assertion, because the parse below needs the key to exist.
        ASSERT_EQ(store.HasKey("SHOWN_LOBBY_TUTOR_INFO"), c.saved);
        if (c.saved) {
            EXPECT_TRUE(nlohmann::json::parse(store.GetString("SHOWN_LOBBY_TUTOR_INFO"))["lobbyTutor"]);
        }
        // Only the last change is compared here; the completions before it are covered by the
        // first test.
        EXPECT_EQ(changes.back(), Begun(c.stage + 1, c.type));
    }
}

// The main tutorial starts when both the map and the HUD are there, whichever comes last, and only
// in the tutorial level; it pauses first, then announces stage 0.
TEST_F(TutorFixture, TheMainTutorialStartsOnceTheMapAndTheHudAreBothThere) {
    struct Case {
        const char* what;
        bool tutorialLevel;
        bool mapFirst;
    };
    const Case cases[] = {
        {"the map, then the HUD", true, true},
        {"the HUD, then the map", true, false},
        {"a later level", false, true},
    };
    // Only the managers made here listen.
    Get<OnMapCreatedSignal>()->RemoveAllListeners(tutor);
    // The fixture's own manager would otherwise react to the same signals and add its changes to
    // the shared vectors.
    Get<OnSceneViewLoadedSignal>()->RemoveAllListeners(tutor);
    const SceneInfo hud(SceneType::GamePanel, {});
    const SceneInfo otherPanel(SceneType::WinPanel, {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With 0 levels passed the tutorial level is the current one; 1 stands for a later level.
        progress->MaxPassedActualLevelNum = c.tutorialLevel ? 0 : 1;
        // A manager of its own, so that the flags start unset; wired to the game's signals.
        TutorManager fresh;
        // Injection comes before Init, so the manager has the context's objects by the time it
        // sets itself up.
        context->InjectInto(fresh);
        fresh.Init();
        Forget();
        auto map = [&] { Get<OnMapCreatedSignal>()->Dispatch(); };
        auto panel = [&] { Get<OnSceneViewLoadedSignal>()->Dispatch(&hud); };
        // Neither another panel nor a null scene may count as the HUD. In the map-first cases a
        // wrong match here would start the tutorial as soon as the map arrives, and the check for
        // no changes below would fail.
        Get<OnSceneViewLoadedSignal>()->Dispatch(&otherPanel);
        Get<OnSceneViewLoadedSignal>()->Dispatch(nullptr);  // the loading scene's load carries nothing
        c.mapFirst ? map() : panel();
        EXPECT_TRUE(changes.empty()) << "one of the two is not enough";
        EXPECT_TRUE(pauses.empty());
        c.mapFirst ? panel() : map();
        // Both flags are set in a later level too; there it is the level alone that keeps the
        // record at -1 and NotStarted.
        EXPECT_TRUE(fresh.MapCreated());
        EXPECT_TRUE(fresh.GamePanelLoaded());
        if (c.tutorialLevel) {
            EXPECT_EQ(changes, std::vector<Change>{Begun(0)});
            EXPECT_EQ(pauses, (std::vector<Pause>{{true, 0.0f}}));
            EXPECT_EQ(fresh.CurrentStageInfo.StageNum, 0);
        } else {
            EXPECT_TRUE(changes.empty());
            EXPECT_TRUE(pauses.empty());
            EXPECT_EQ(fresh.CurrentStageInfo.CurrentState, TutorStageInfo::State::NotStarted);
            EXPECT_EQ(fresh.CurrentStageInfo.StageNum, -1);
        }
        // The manager is local to this pass, so its listeners are removed before it is destroyed
        // and the next pass dispatches again.
        Get<OnMapCreatedSignal>()->RemoveAllListeners(&fresh);
        Get<OnSceneViewLoadedSignal>()->RemoveAllListeners(&fresh);
    }
    // Starting the tutorial asks for a pause, so normal speed is put back at the end.
    Platform::Time::SetTimeScale(1.0f);
}

TEST_F(TutorFixture, TheLobbyTutorialComesOnceWhenTheFirstTowerUpgradeIsAffordable) {
    // Level 1 of the machine gun costs 10 parts and 50 gems in the shipped balance.
    const TowerInfo& next = config->BalanceConfig().GetTowerInfoByLevel(TowerType::MachineGun, 1);
    struct Case {
        const char* what;
        bool shownBefore;
        bool affordable;
        bool starts;
    };
    const Case cases[] = {
        {"a first affordable upgrade", false, true, true},
        {"the tutorial was seen already", true, true, false},
        {"no upgrade can be paid for", false, false, false},
    };
    const SceneInfo lobby(SceneType::LobbyPanel, {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A default record is NotStarted at stage -1, which undoes the lobby stage started by an
        // earlier case.
        tutor->CurrentStageInfo = TutorStageInfo();
        progress->ShownLobbyTutor = c.shownBefore;
        // With one opened tower, whether an upgrade can be paid for depends on that tower's price
        // alone.
        progress->OpenedTowers = {TowerType::MachineGun};
        progress->TowerLevels[TowerType::MachineGun] = 0;
        // Tests the exact limit: with a price of 10 parts, 10 are enough and 9 are not. The gems
        // match the price in both cases, so the parts decide.
        progress->TowerParts[TowerType::MachineGun] = next.UpgradeTowerPartsPrice - (c.affordable ? 0 : 1);
        progress->Currencies[CurrencyType::Meta] = next.UpgradeMetaPrice;
        // Confirms the setup before the signal goes out, so a wrong price assumption is not
        // mistaken for a tutorial fault.
        ASSERT_EQ(Get<ItemsManager>()->CanUpgradeTurrets(), c.affordable);
        Forget();
        Get<OnSceneViewLoadedSignal>()->Dispatch(&lobby);
        if (c.starts) {
            // The lobby tutorial begins at stage 1, with no stage 0 and no completion announced
            // before it.
            EXPECT_EQ(changes, (std::vector<Change>{Begun(1, Type::Lobby)}));
        } else {
            EXPECT_TRUE(changes.empty());
            EXPECT_EQ(tutor->CurrentStageInfo.StageNum, -1);
        }
        EXPECT_TRUE(pauses.empty()) << "the lobby tutorial does not pause";
    }

    // Opening the upgrade page, then pressing an upgrade: recorded, and the next lobby has none.
    tutor->CurrentStageInfo = TutorStageInfo();
    progress->ShownLobbyTutor = false;
    // The last case of the loop left the parts one short, so they are topped up to the price
    // again.
    progress->TowerParts[TowerType::MachineGun] = next.UpgradeTowerPartsPrice;
    Get<OnSceneViewLoadedSignal>()->Dispatch(&lobby);
    tutor->CompleteStage(1);
    tutor->CompleteStage(2);
    EXPECT_EQ(tutor->CurrentStageInfo.StageNum, 3);
    EXPECT_TRUE(progress->ShownLobbyTutor);
    ASSERT_TRUE(store.HasKey("SHOWN_LOBBY_TUTOR_INFO"));
    EXPECT_TRUE(nlohmann::json::parse(store.GetString("SHOWN_LOBBY_TUTOR_INFO"))["lobbyTutor"]) << "kept in the save";
    // Back to an unstarted record, so that a stage still running cannot be the reason why the
    // second lobby stays quiet.
    tutor->CurrentStageInfo = TutorStageInfo();
    Forget();
    Get<OnSceneViewLoadedSignal>()->Dispatch(&lobby);
    EXPECT_TRUE(changes.empty());
}

// A listener that completes a stage from inside a change runs the next change inside the current
// one: the record then shows the latest stage when the outer dispatch goes on.
TEST_F(TutorFixture, ACompletionInsideAChangeNestsTheNextChange) {
    At(0);
    bool once = false;
    // The fixture's listener was added first, in SetUp, so it has already copied Begun(1) when
    // this one completes stage 1 from inside the same dispatch.
    Get<OnTutorStageChangeSignal>()->AddListener(&once, [&](TutorStageInfo* info) {
        if (!once && info->CurrentState == TutorStageInfo::State::Started && info->StageNum == 1) {
            // Set before the nested call, so the listener acts a single time even though that call
            // dispatches the same signal again.
            once = true;
            tutor->CompleteStage(1);
        }
    });
    Forget();
    tutor->CompleteStage(0);
    Get<OnTutorStageChangeSignal>()->RemoveAllListeners(&once);
    // The first two entries come from the outer call, the last three from the nested one, which
    // announces stage 0 again.
    EXPECT_EQ(changes, (std::vector<Change>{Done(0), Begun(1), Done(0), Done(1), Begun(2)}));
    // Stage 0 comes first, so its completion is reported before the start of stage 1 is announced;
    // the other way round the list would be {1, 0}.
    EXPECT_EQ(completed, (std::vector<int>{0, 1}));
    EXPECT_EQ(tutor->CurrentStageInfo.StageNum, 2);
}

// The stage table decides what the player's actions complete: each event completes only the stages
// that list it (the lobby's in the lobby, the main tutorial's only in the tutorial level), and a
// failed drop starts the stage of taking the tower again.
TEST_F(TutorFixture, WhatThePlayerDoesCompletesOnlyTheStagesTheTableNamesForIt) {
    using E = TutorEvent;
    struct Case {
        const char* what;
        Type type;
        int current;
        E event;
        bool tutorLevel;
        int after;  // the stage running afterwards
    };
    // Cases whose last number equals the stage before it are events that must be ignored. The same
    // event can count at one stage and not at another: a bought cell moves stage 3 on to 4 but
    // leaves 7 alone, and a failed drop goes back from 3 and 7 but not from 2.
    const Case cases[] = {
        {"a tower taken at stage 2", Type::Main, 2, E::TowerTaken, true, 3},
        {"a tower taken at stage 6", Type::Main, 6, E::TowerTaken, true, 7},
        {"a tower taken at stage 3", Type::Main, 3, E::TowerTaken, true, 3},
        {"a tower built at stage 3", Type::Main, 3, E::TowerBuilt, true, 4},
        {"a cell bought at stage 3", Type::Main, 3, E::CellBought, true, 4},
        {"a cell bought at stage 7", Type::Main, 7, E::CellBought, true, 7},
        {"a tower built at stage 7", Type::Main, 7, E::TowerBuilt, true, 8},
        {"a wave ended at stage 4", Type::Main, 4, E::WaveEnded, true, 5},
        {"a wave ended at stage 5", Type::Main, 5, E::WaveEnded, true, 5},
        {"a failed drop at stage 3", Type::Main, 3, E::TowerDropFailed, true, 2},
        {"a failed drop at stage 7", Type::Main, 7, E::TowerDropFailed, true, 6},
        {"a failed drop at stage 2", Type::Main, 2, E::TowerDropFailed, true, 2},
        {"a tower built outside the tutorial level", Type::Main, 3, E::TowerBuilt, false, 3},
        {"a stage the table does not list", Type::Main, 9, E::TowerBuilt, true, 9},
        {"the upgrade page opened in the lobby tutorial", Type::Lobby, 1, E::UpgradePageOpened, false, 2},
        {"the upgrade page opened at lobby stage 2", Type::Lobby, 2, E::UpgradePageOpened, false, 2},
        {"a tower taken at lobby stage 2", Type::Lobby, 2, E::TowerTaken, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The lobby case that advances runs with the tutorial level off, showing that the level
        // limits only the main tutorial.
        progress->MaxPassedActualLevelNum = c.tutorLevel ? 0 : 1;
        At(c.current, c.type);
        tutor->ProcessEvent(c.event);
        EXPECT_EQ(tutor->CurrentStageInfo.StageNum, c.after);
        // Holds for ignored events and for completed stages alike, since a completion goes
        // straight on to start the next stage.
        EXPECT_EQ(tutor->CurrentStageInfo.CurrentState, TutorStageInfo::State::Started);
        EXPECT_EQ(tutor->CurrentStageInfo.TutorType, c.type);
    }
}
