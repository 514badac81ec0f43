/*
 * Loads small corridor maps with treasure cells, buys those cells and follows what the purchase
 * does to coins, tower parts, the saved record and the reward lines. Two ids are in play: the
 * treasure id in the map picks a definition from the configuration, while a local id numbers the
 * treasure cells within a level and is the key of the taken-or-available record. Tests set up
 * progress and definitions first, then load the map, then buy, because placement depends on the
 * record at load time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Managers/TreasureManager.h"
#include "MapFixture.h"
#include "Platform/Random.h"
#include "Platform/Rendering/TextMesh.h"
#include "Prefabs/TreasurePrefab.h"
#include "RewardEntry.h"
#include "ScriptableObjects/TreasureConfig.h"
#include "Views/TreasureView.h"
#include "Views/UI/TipView.h"

using namespace Hexhold;

namespace {

// A corridor from the base at row 0 with treasure cells at rows 2, 3 and 4, of the given ids.
std::string TreasureCorridor(int id0, int id1, int id2) {
    // Rows 0, 1 and 5 are plain cells, so row 2 is one step beyond the base's neighbour and can be
    // bought straight after loading, while row 4 starts in the fog.
    return R"({"cells": [{"col": 0, "row": 0}, {"col": 0, "row": 1},
      {"col": 0, "row": 2, "kind": "Treasure", "treasure_id": )" +
           std::to_string(id0) + R"(},
      {"col": 0, "row": 3, "kind": "Treasure", "treasure_id": )" +
           std::to_string(id1) + R"(},
      {"col": 0, "row": 4, "kind": "Treasure", "treasure_id": )" +
           std::to_string(id2) + R"(},
      {"col": 0, "row": 5}], "base": {"col": 0, "row": 0}})";
}

// An entry that gives `amount` whenever it is drawn.
RewardConfig Entry(const char* type, int amount) { return RewardEntry(type, 1, amount, amount); }

}  // namespace

class TreasureTest : public MapFixture {
protected:
    // The base SetUp has to run first, since it provides the progress and config used here. Every
    // configured level then gets local ids 0, 1 and 2 as available, matching the three treasure
    // cells of TreasureCorridor; tests that need another record overwrite it before loading.
    void SetUp() override {
        MapFixture::SetUp();
        Get<CommonOptions>()->TreasureView = TreasurePrefab::Template();
        progress->TreasuresOnLevels.assign(config->LevelsConfig().Levels.size(), {{0, true}, {1, true}, {2, true}});
        SetCoins(1000);
    }
    // A definition that gives every entry it has.
    void Define(int id, std::vector<RewardConfig> rewards) {
        TreasureConfig treasure;
        treasure.TreasureID = id;
        // The count is read before the rewards are moved away on the next line; in the other order
        // it could come out as zero and nothing would drop.
        treasure.DropCount = static_cast<int>(rewards.size());
        treasure.Rewards = std::move(rewards);
        config->treasuresConfig.Treasures.push_back(treasure);
    }
    // Passing true includes inactive objects, so a treasure hidden by the fog is still found. Null
    // therefore means that none was placed on the cell.
    TreasureView* TreasureOn(int row) const {
        return Cell(0, row)->gameObject()->GetComponentInChildren<TreasureView>(true);
    }
    // With true as the second argument the purchase leaves the coins unchanged, so a later
    // difference in coins comes from the treasure alone. RevealTests passes false and pays 10. The
    // extra frame lets the world update once before the checks.
    void Buy(int row) {
        hexManager->BuyHex(Cell(0, row), true);
        tw->Frames(1);
    }
};

TEST_F(TreasureTest, OnlyTreasuresStillAvailableOnTheLevelArePlaced) {
    progress->TreasuresOnLevels[0] = {{0, true}, {1, false}, {2, true}};
    ASSERT_NE(LoadMap(TreasureCorridor(1, 2, 3)), nullptr);
    EXPECT_NE(TreasureOn(2), nullptr);
    EXPECT_EQ(TreasureOn(3), nullptr);
    EXPECT_NE(TreasureOn(4), nullptr);
    // The map gives this cell treasure id 3, but its local id is 2, its place in the order 0, 1,
    // 2. The taken treasure in row 3 still uses up number 1, so the numbering stays stable between
    // plays.
    EXPECT_EQ(Cell(0, 4)->LocalTreasureId(), 2);
    EXPECT_TRUE(Get<TreasureManager>()->HasLevelTreasures());
}

// The first treasure out of the fog tells its tip, once in the player's life; a treasure still in
// the fog tells nothing.
TEST_F(TreasureTest, TheFirstTreasureOutOfTheFogTellsItsTipOnce) {
    progress->ShowedTreasureTip = false;
    ASSERT_NE(LoadMap(TreasureCorridor(1, 2, 3)), nullptr);
    TreasureView* near = TreasureOn(2);
    TreasureView* far = TreasureOn(4);
    ASSERT_NE(near, nullptr);
    ASSERT_NE(far, nullptr);
    ASSERT_NE(near->tip, nullptr);
    EXPECT_EQ(near->tip->type, TipType::Treasure);
    // The flag is set as soon as the map has loaded, whereas the tip itself is checked only after
    // 1.1 s.
    EXPECT_TRUE(progress->ShowedTreasureTip);
    tw->Seconds(1.1);
    EXPECT_TRUE(near->tip->IsShowingTip());
    EXPECT_FALSE(far->tip->IsShowingTip()) << "still in the fog";
    EXPECT_FALSE(progress->ShowedChallengeTip);
}

// Tesla at its last level cannot use parts: they go to the other kind the player has; coins
// come a second later; the lines show what was given; two coin entries give only the first.
TEST_F(TreasureTest, BuyingTheCellGrantsTheFirstOfEachKindAndMarksTheTreasureTaken) {
    // "gold" and "Coin" both name coins, which makes them two entries of one kind. All three
    // entries are drawn, since Define sets the drop count to 3.
    Define(7, {Entry("gold", 40), Entry("tower_part_tesla", 12), Entry("Coin", 25)});
    progress->OpenedTowers = {TowerType::MachineGun, TowerType::Tesla};
    // Tesla at its maximum level leaves MachineGun as the one opened kind that can take the 12
    // parts.
    progress->TowerLevels[TowerType::Tesla] = config->BalanceConfig().GetTowerConfig(TowerType::Tesla)->MaxLevel();
    progress->MaxPassedActualLevelNum = 4;
    const int machineGunParts = progress->TowerParts[TowerType::MachineGun];
    ASSERT_NE(LoadMap(TreasureCorridor(7, 7, 7)), nullptr);
    TreasureView* treasure = TreasureOn(2);
    ASSERT_NE(treasure, nullptr);
    ASSERT_EQ(Cell(0, 2)->VisibilityState(), HexVisibilityState::CanBePurchased);
    EXPECT_TRUE(treasure->model->gameObject()->activeSelf()) << "out of the fog";

    const int coins = Coins();
    Buy(2);
    EXPECT_TRUE(treasure->Purchased());
    // The first index is the level counted from zero, the second the local treasure id.
    EXPECT_FALSE(progress->TreasuresOnLevels[0][0]);
    EXPECT_NE(store.GetString(ProgressManager::TREASURES_INFO).find("false"), std::string::npos) << "saved at once";
    EXPECT_EQ(progress->TowerParts[TowerType::MachineGun], machineGunParts + 12);
    EXPECT_EQ(Coins(), coins) << "coins come a second later";
    // Both coin entries are drawn; the first drawn is given.
    int coinItems = 0, coinAmount = 0;
    // Either coin entry may be drawn first, so the amount can be 40 or 25. It is read from the
    // granted items and reused in the checks below instead of being fixed here.
    for (const ItemData& item : treasure->GrantedItems())
        if (item.Type == ItemType::Coin) {
            ++coinItems;
            coinAmount = item.Amount;
        }
    ASSERT_EQ(coinItems, 1);
    EXPECT_TRUE(tw->Logged("Treasure 7 opened: " + std::to_string(coinAmount) + " Coin, 12 TowerParts MachineGun"));

    tw->Seconds(1.05);
    EXPECT_EQ(Coins(), coins + coinAmount);
    EXPECT_TRUE(treasure->TreasureRewardCoins.root->activeSelf());
    EXPECT_EQ(treasure->TreasureRewardCoins.text->text, "+" + std::to_string(coinAmount));
    EXPECT_FALSE(treasure->TreasureRewardMeta.root->activeSelf());
    // The reward lines appear in turn: the parts line is checked 0.15 s after the coins line and
    // must sit higher, so the two don't overlap.
    tw->Seconds(0.15);
    EXPECT_EQ(treasure->TreasureRewardTowerParts.text->text, "+12");
    EXPECT_GT(treasure->TreasureRewardTowerParts.root->transform()->localPosition().y,
              treasure->TreasureRewardCoins.root->transform()->localPosition().y);
    // About 3.7 s after the purchase the lines are gone and the cell has become an ordinary empty
    // one.
    tw->Seconds(2.5);
    EXPECT_EQ(Cell(0, 2)->SpawnHexType(), HexType::Empty);
    EXPECT_FALSE(treasure->TreasureRewardCoins.root->activeSelf());
}

TEST_F(TreasureTest, ATakenTreasureIsAbsentWhenTheLevelIsPlayedAgainAndInTheLoop) {
    Define(7, {Entry("Meta", 5)});
    // The record is cut to one entry to match the single treasure on the map; leftover entries 1
    // and 2 would still count as available on this level.
    progress->TreasuresOnLevels[0] = {{0, true}};
    const char* oneTreasure = R"({"cells": [{"col": 0, "row": 0}, {"col": 0, "row": 1},
      {"col": 0, "row": 2, "kind": "Treasure", "treasure_id": 7}], "base": {"col": 0, "row": 0}})";
    Platform::GameObject* map = LoadMap(oneTreasure);
    ASSERT_NE(map, nullptr);
    Buy(2);
    EXPECT_FALSE(Get<TreasureManager>()->HasLevelTreasures());
    // The same configured level again, and once more as the loop brings it back.
    for (int level : {1, 1 + static_cast<int>(config->LevelsConfig().Levels.size())}) {
        progress->ChosenLevelNumToPlay = level;
        // The old map is destroyed and a frame passes before the manager is reset and the next map
        // is built.
        Platform::Destroy(map);
        tw->Frames(1);
        hexManager->Reset();
        map = LoadMap(oneTreasure);
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(TreasureOn(2), nullptr) << level;
        EXPECT_FALSE(Get<TreasureManager>()->HasLevelTreasures()) << level;
    }
}

TEST_F(TreasureTest, ATreasureCellOfNoDefinitionIsLoggedOnceAndOpensWithNothing) {
    ASSERT_NE(LoadMap(TreasureCorridor(77, 1, 1)), nullptr);
    EXPECT_EQ(tw->CountLogged("has a treasure cell of treasure id 77, which no treasure"), 1);
    const int coins = Coins();
    Buy(2);
    tw->Seconds(1.5);
    EXPECT_TRUE(tw->Logged("Treasure 77 opened: none"));
    EXPECT_EQ(Coins(), coins);
    // An undefined treasure gives nothing but still counts as taken.
    EXPECT_FALSE(progress->TreasuresOnLevels[0][0]);
}

// A treasure may drop parts of the kind the next won level opens, and of any kind opened already.
TEST_F(TreasureTest, TreasurePartsDropForKindsAtMostOneWinAway) {
    const BalanceConfig& balance = config->BalanceConfig();
    auto* manager = Get<TreasureManager>();
    std::vector<RewardConfig> table;
    for (const TowerConfig& tower : balance.TowerLevels) {
        RewardConfig reward;
        reward.Type = "tower_part_" + std::string(tower.ItemType == TowerType::MachineGun ? "machine_gun"
                                                  : tower.ItemType == TowerType::Shotgun  ? "shotgun"
                                                  : tower.ItemType == TowerType::Mortar   ? "mortar"
                                                                                          : "tesla");
        reward.Weight = 1;
        table.push_back(reward);
        if (table.size() == 4) break;
    }
    // A kind that unlocks at level 3 is refused after 1 passed level (1 < 2) and allowed after 2
    // (2 >= 2).
    for (int passed : {0, 1, 2}) {
        progress->MaxPassedActualLevelNum = passed;
        for (const RewardConfig* pick : manager->GetRandomWeightedItems(10, table)) {
            const TowerConfig* tower = balance.GetTowerConfig(pick->GetTowerType());
            ASSERT_NE(tower, nullptr);
            EXPECT_GE(passed, tower->WinLevelToUnlock - 1) << pick->Type << " after " << passed << " levels";
        }
        size_t eligible = 0;
        for (const RewardConfig& r : table)
            eligible += passed >= balance.GetTowerConfig(r.GetTowerType())->WinLevelToUnlock - 1 ? 1 : 0;
        // Ten picks are asked of a table of at most four entries, so the result is capped by what
        // is eligible and no entry comes back twice.
        EXPECT_EQ(manager->GetRandomWeightedItems(10, table).size(), eligible) << passed;
    }
}

// A save from before more levels were added keeps what was taken and gets the new ones available.
TEST_F(TreasureTest, AShorterRecordFromAnOlderSaveIsToppedUpKeepingWhatWasTaken) {
    const std::vector<LevelInfo>& levels = config->LevelsConfig().Levels;
    ASSERT_GE(levels.size(), 2u);
    // The record covers just the first level, and its one treasure is taken. Init has to extend
    // the list to every configured level without touching this entry.
    progress->TreasuresOnLevels = {{{0, false}}};
    Get<TreasureManager>()->Init();
    ASSERT_EQ(progress->TreasuresOnLevels.size(), levels.size());
    // Using at() makes a lost entry fail the test, where operator[] would insert a false and let
    // it pass.
    EXPECT_FALSE(progress->TreasuresOnLevels[0].at(0));
    for (size_t i = 1; i < levels.size(); ++i) {
        EXPECT_EQ(static_cast<int>(progress->TreasuresOnLevels[i].size()), levels[i].LevelMetaInfo.Treasures) << i;
        for (const auto& [id, available] : progress->TreasuresOnLevels[i]) EXPECT_TRUE(available) << i << " " << id;
    }
}
