/*
 * Tests chests from the draw of their contents to the panel that hands them over. The draw runs
 * directly on small tables with a seeded random generator. The slot tests boot the real lobby, put
 * chests into the player's progress before the lobby starts, and then read the slots' states and
 * the saved progress. They share a fake clock, `now`, which stands still until a test assigns to
 * it, while world->Seconds runs the frames in which the slots notice the change. A boot has to
 * come first, because it sets the pointers that the tests read through.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ChestData.h"
#include "ChestView.h"
#include "LobbyFixture.h"
#include "Managers/ItemsManager.h"
#include "Options/Config.h"
#include "Platform/DateTime.h"
#include "Platform/Random.h"
#include "Platform/UI/CanvasGroup.h"
#include "RewardEntry.h"
#include "RewardPicks.h"
#include "ScriptableObjects/ChestsConfig.h"
#include "Utils/Signals.h"
#include "Views/Panels/ChestReceivePanelView.h"

using namespace Hexhold;
using Platform::DateTime;

namespace {

// With the default bounds the amount can only be 1, since the upper bound is exclusive.
RewardConfig Entry(const std::string& type, int weight, int min = 1, int max = 2) {
    return RewardEntry(type, weight, min, max);
}

// The chest's picks with ProgressManager.Instance standing in for the player's progress.
std::vector<std::string> PickTypes(const ProgressManager& progress, int count,
                                   const std::vector<RewardConfig>& rewards) {
    // The draw takes no progress argument, so the singleton is swapped for the call and put back
    // afterwards. Left in place, it would point at a caller's local object after that test has
    // ended.
    ProgressManager* const before = ProgressManager::Instance;
    ProgressManager::Instance = const_cast<ProgressManager*>(&progress);
    std::vector<std::string> types;
    // Type names are copied out here, while `rewards` is still alive, so the result holds no
    // pointers into a table that may be a temporary.
    for (const RewardConfig* pick : ChestData::GetRandomWeightedItems(count, rewards)) types.push_back(pick->Type);
    ProgressManager::Instance = before;
    return types;
}

}  // namespace

TEST(ChestPicks, DrawDistinctEligibleEntriesUpToTheDropCount) {
    ProgressManager progress;
    progress.OpenedTowers = {TowerType::MachineGun};
    const std::vector<RewardConfig> table = {Entry("Meta", 1), Entry("tower_part_tesla", 5),
                                             Entry("tower_part_machine_gun", 1)};
    struct Case {
        int count;
        size_t expected;
    };
    // Tesla is not opened: its parts never drop, so three picks give the two others.
    for (const Case& c : {Case{3, 2u}, Case{2, 2u}, Case{1, 1u}, Case{0, 0u}, Case{-1, 0u}}) {
        // Tesla holds 5 of the table's 7 weight, so a missing filter would show up within a few
        // seeds. Twenty of them also cover different orders of picks.
        for (int seed = 1; seed <= 20; ++seed) {
            Platform::Random::InitState(static_cast<uint32_t>(seed));
            std::vector<std::string> picks = PickTypes(progress, c.count, table);
            ASSERT_EQ(picks.size(), c.expected) << c.count;
            EXPECT_EQ(std::set<std::string>(picks.begin(), picks.end()).size(), picks.size()) << "no repeats";
            EXPECT_EQ(std::count(picks.begin(), picks.end(), "tower_part_tesla"), 0);
        }
    }
    EXPECT_TRUE(PickTypes(progress, 3, {}).empty());
}

TEST(ChestPicks, WeightsGiveProportionalChancesAndAmountsStayInBounds) {
    const std::vector<RewardConfig> table = {Entry("a", 1), Entry("b", 1), Entry("c", 2)};
    std::vector<const RewardConfig*> pool;
    for (const RewardConfig& r : table) pool.push_back(&r);
    Platform::Random::InitState(7);
    std::map<std::string, int> counts;
    const int draws = 4000;
    for (int i = 0; i < draws; ++i) ++counts[RewardPicks::GetOneWeightedItem(pool)->Type];
    // The weights add up to 4, so "c" is expected in 2/4 of the draws and "a" in 1/4. Over 4000
    // draws the share of "c" has a standard deviation of about 0.008, which leaves the 0.04
    // tolerance at roughly five of them.
    EXPECT_NEAR(counts["c"] / double(draws), 0.5, 0.04);
    EXPECT_NEAR(counts["a"] / double(draws), 0.25, 0.04);
    EXPECT_EQ(RewardPicks::GetOneWeightedItem({}), nullptr);

    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        // Equal bounds are an empty range under an exclusive maximum, and the draw then has to
        // give the minimum. The 5 to 8 range below is drawn 200 times so that each of its three
        // values turns up.
        EXPECT_EQ(RewardPicks::DrawAmount(Entry("Meta", 1, 5, 5)), 5);
        seen.insert(RewardPicks::DrawAmount(Entry("Meta", 1, 5, 8)));
    }
    EXPECT_EQ(seen, (std::set<int>{5, 6, 7})) << "max is exclusive";
}

class ChestTest : public LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        DateTime::FromParts(2027, 1, 3, 10, 0, 0, 0, DateTime::Kind::Local, 60, now);
        // The clock reads `now` at each call, so assigning to it moves the time for the whole
        // game. It is installed before a test boots the lobby, so unlock times are computed from
        // it from the start.
        DateTime::SetClockForTesting([this] { return now; });
    }
    void TearDown() override {
        // The clock function reads this fixture through `this`, so it must be gone before the
        // fixture is.
        DateTime::SetClockForTesting({});
        LobbyFixture::TearDown();
    }
    // Into the lobby with chests of the first configured type; `readyFirst` makes the first ready.
    void BootWithChests(int count, bool readyFirst) {
        // The callback runs after `progress` is set and before the lobby starts, so the slots find
        // these chests when they are first set up.
        BootIntoLobby(2, [this, count, readyFirst] {
            chestId = Get<Config>()->ChestsConfig().Chests.front().ChestID;
            // Chests are added to whatever the save already holds. A count of 0 therefore boots
            // with the saved chests alone.
            for (int i = 0; i < count; ++i) {
                ChestData chest;
                chest.ChestID = chestId;
                progress->Chests.push_back(chest);
            }
            if (readyFirst) {
                // Ready means a started timer whose unlock time has passed, so both fields are
                // set. This needs a count of at least 1.
                progress->Chests[0].TimerStarted = true;
                progress->Chests[0].UnlockTime = now.AddSeconds(-5.0);
            }
        });
        home = Find<HomeLobbyPageView>();
    }
    // Slots follow the order of progress->Chests, so once the first chest is removed, Slot(0)
    // shows the one that was second.
    ChestView* Slot(int i) const { return home->chests[static_cast<size_t>(i)]; }

    DateTime now;
    int chestId = 0;
    HomeLobbyPageView* home = nullptr;
};

TEST_F(ChestTest, CountdownShowsHoursAndStartedMinutesFromTheStoredUnlockTime) {
    BootWithChests(1, false);
    ChestView* slot = Slot(0);
    // The boot left TimerStarted false. The lobby itself started this chest's timer, as the first
    // in the list.
    ASSERT_EQ(slot->State(), ChestView::ChestState::Timer);
    // A reference into the vector, valid only while no chest is added or removed.
    ChestData& chest = progress->Chests[0];
    struct Case {
        double remaining;
        const char* text;
    };
    // A minute that has begun counts as a whole one, and the hours are not raised to match: 3599.5
    // s is 0 h and 59.99 min, shown as "0h 60m". For 90010 s, which is 25 h and 10 s, the day is
    // dropped and 1 h remains.
    const Case cases[] = {
        {3599.5, "0h 60m"},                     // an hour's chest half a second after its start
        {30.0, "0h 1m"},                        // the last minute
        {0.5, "0h 1m"},     {7210.0, "2h 1m"},  // 2 h 0 min 10 s
        {90010.0, "1h 1m"},                     // whole days are not shown
    };
    for (const Case& c : cases) {
        chest.UnlockTime = now.AddSeconds(c.remaining);
        slot->UpdateTimer();
        EXPECT_EQ(slot->timerText->text, c.text) << c.remaining;
        EXPECT_TRUE(slot->timerGo->activeSelf());
    }

    // Recomputed every real second from the stored time: the device clock moved on meanwhile.
    chest.UnlockTime = now.AddSeconds(3599.5);
    slot->UpdateTimer();
    // 3599.5 - 1800 leaves 1799.5 s, which is the 30th minute. The 1.1 s of frames are just enough
    // for one refresh and do not move `now`.
    now = now.AddSeconds(1800.0);
    world->Seconds(1.1);
    EXPECT_EQ(slot->timerText->text, "0h 30m");

    int ended = 0;
    auto onEnded = [&ended] { ++ended; };
    Get<ChestTimerEndedSignal>()->AddListener(this, onEnded);
    // The stored time is now half a second in the past, so the next refresh ends the timer.
    now = now.AddSeconds(1800.0);
    world->Seconds(1.1);
    EXPECT_EQ(slot->State(), ChestView::ChestState::Ready);
    EXPECT_TRUE(slot->ReadyState->activeSelf());
    EXPECT_EQ(ended, 1);
    world->Seconds(2.0);
    EXPECT_EQ(ended, 1) << "the timer stops once ready";
    // The listener refers to the local `ended`, so it must not outlive the test.
    Get<ChestTimerEndedSignal>()->RemoveAllListeners(this);
}

TEST_F(ChestTest, AChestThatBecameReadyWhileTheGameWasClosedIsReadyAtOnce) {
    BootWithChests(2, true);
    EXPECT_EQ(Slot(0)->State(), ChestView::ChestState::Ready);
    EXPECT_EQ(Slot(1)->State(), ChestView::ChestState::Timer) << "the next one's turn has come";
}

TEST_F(ChestTest, ATapOnAReadyChestOpensItOnceAndTheRewardsAreSavedWithItsRemoval) {
    BootWithChests(2, true);
    // Taken as copies, because opening the chest changes the originals.
    const std::map<CurrencyType, int> currencies = progress->Currencies;
    const std::map<TowerType, int> parts = progress->TowerParts;
    const int heldBaseParts = progress->BaseParts;
    ASSERT_TRUE(Press("ChestSlot0"));
    ASSERT_TRUE(Press("ChestSlot0")) << "the slot is still there while the panel loads";
    world->Seconds(0.3);
    EXPECT_EQ(world->CountLogged("Chest " + std::to_string(chestId) + " opened: "), 1);
    auto* panel = Find<ChestReceivePanelView>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Find<HomeLobbyPageView>()->chests.size(), 3u);
    ASSERT_EQ(progress->Chests.size(), 1u) << "the opened chest left the list";
    EXPECT_EQ(Slot(0)->State(), ChestView::ChestState::Timer);

    const std::vector<ItemData>& granted = panel->GrantedItems();
    ASSERT_FALSE(granted.empty());
    const ChestConfig& type = Get<Config>()->ChestsConfig().Chests.front();
    // The drop count is an upper limit: entries that are not eligible can leave fewer picks than
    // asked for.
    EXPECT_LE(static_cast<int>(granted.size()), type.DropCount);
    int meta = 0, baseParts = 0;
    std::map<TowerType, int> towerParts;
    for (const ItemData& item : granted) {
        if (item.Type == ItemType::Meta) meta += item.Amount;
        if (item.Type == ItemType::BaseParts) baseParts += item.Amount;
        // The tower kind is read from Data only after the type check, since std::get throws when
        // the variant holds something else.
        if (item.Type == ItemType::TowerParts) towerParts[std::get<TowerType>(item.Data)] += item.Amount;
    }
    EXPECT_EQ(progress->Currencies[CurrencyType::Meta], currencies.at(CurrencyType::Meta) + meta);
    EXPECT_EQ(progress->BaseParts, heldBaseParts + baseParts);
    for (const auto& [tower, amount] : towerParts) EXPECT_EQ(progress->TowerParts[tower], parts.at(tower) + amount);

    // What the store holds reads back as the same progress: the parts are there, the chest is gone.
    ProgressManager reloaded;
    reloaded.LoadAll();
    EXPECT_EQ(reloaded.Chests.size(), 1u);
    EXPECT_EQ(reloaded.BaseParts, progress->BaseParts);
    EXPECT_EQ(reloaded.TowerParts, progress->TowerParts);
    EXPECT_EQ(reloaded.Currencies[CurrencyType::Meta], progress->Currencies[CurrencyType::Meta]);

    // The close button works once the chest has opened and the rewards have faded in.
    EXPECT_FLOAT_EQ(panel->panel->alpha, 0.0f);
    EXPECT_FALSE(Press("ChestCloseButton"));
    world->Seconds(2.0);
    EXPECT_FLOAT_EQ(panel->panel->alpha, 1.0f);
    ASSERT_TRUE(Press("ChestCloseButton"));
    world->Seconds(0.5);
    EXPECT_FALSE(SceneLoaded("ChestReceivePanel"));
}

TEST_F(ChestTest, AChestOfNoConfiguredTypeOpensAtOnceWithNothing) {
    BootIntoLobby(2, [this] {
        ChestData chest;
        // The id must match no configured chest. Such a chest still has to leave the list when
        // opened, or it would keep its slot.
        chest.ChestID = 999;
        progress->Chests.push_back(chest);
    });
    home = Find<HomeLobbyPageView>();
    EXPECT_EQ(Slot(0)->State(), ChestView::ChestState::Ready) << "its timer is 0 s";
    ASSERT_TRUE(Press("ChestSlot0"));
    world->Seconds(0.3);
    EXPECT_EQ(world->CountLogged("Chest 999 names no chest type"), 1);
    EXPECT_TRUE(world->Logged("Chest 999 opened: none"));
    EXPECT_TRUE(progress->Chests.empty());
}

// A chest tapped in a run that ended before its panel granted it is ready again: taking another
// chest then takes that one alone.
TEST_F(ChestTest, AChestLeftMarkedByAnInterruptedOpeningIsNotTakenWithTheNextOne) {
    BootWithChests(2, true);
    // The second chest is made ready too, so that it can be opened while the first one carries the
    // mark.
    progress->Chests[1].TimerStarted = true;
    progress->Chests[1].UnlockTime = now.AddSeconds(-1.0);
    progress->Chests[0].OpenedToReceive = true;  // as the save of the interrupted run holds it
    // Saved before the world is dropped, because the second boot sees only what the store holds.
    progress->SaveChests();
    world.reset();
    BootWithChests(0, false);
    ASSERT_EQ(progress->Chests.size(), 2u);
    EXPECT_FALSE(progress->Chests[0].OpenedToReceive);
    ASSERT_EQ(Slot(1)->State(), ChestView::ChestState::Ready);
    ASSERT_TRUE(Press("ChestSlot1"));
    world->Seconds(0.3);
    // Granting removes the chests marked OpenedToReceive. Had the old mark survived the restart,
    // both would have gone and the list would be empty.
    ASSERT_EQ(progress->Chests.size(), 1u) << "the chest not granted stays";
    EXPECT_EQ(Slot(0)->State(), ChestView::ChestState::Ready);
}
