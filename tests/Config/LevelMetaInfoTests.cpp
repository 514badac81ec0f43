/*
 * Checks that LevelCheck::CollectMetaInfo fills in a level's counts by building its map and
 * looking at what is in it. BuildMap is registered as the prefab behind a map name, the config's
 * levels point at that name, and the collected counts are compared with what BuildMap put there. A
 * name with no prefab behind it must give an error.
 */
#include <gtest/gtest.h>

#include <string>

#include "LevelCheck.h"
#include "Platform/GameObject.h"
#include "Platform/Resources.h"
#include "ScriptableObjects/LevelsConfig.h"
#include "TestWorld.h"
#include "Views/EnemyBarracksView.h"
#include "Views/FieldHex.h"

using namespace Hexhold;

namespace {

// A small map: one cell of each listed kind, barracks on the enemy cells, one cell switched off.
Platform::GameObject* BuildMap(Platform::Transform* parent) {
    Platform::GameObject* map = Platform::GameObject::Create("Map", parent);
    const HexType kinds[] = {HexType::Empty,     HexType::Empty,    HexType::GoldMine, HexType::GoldMine,
                             HexType::Challenge, HexType::Treasure, HexType::Treasure, HexType::Treasure,
                             HexType::EnemyHex,  HexType::EnemyHex, HexType::Hole,     HexType::PlayerBase};
    int index = 0;
    for (HexType kind : kinds) {
        Platform::GameObject* cell = Platform::GameObject::Create("Cell " + std::to_string(index++), map->transform());
        cell->AddComponent<FieldHex>()->SetSpawnHexType(kind);
        // The barrack sits on a child of the cell, and the challenge cell gets one too: 2 enemy
        // cells + 1 challenge = 3 barracks.
        if (kind == HexType::EnemyHex || kind == HexType::Challenge)
            Platform::GameObject::Create("Barrack", cell->transform())->AddComponent<EnemyBarracksView>();
        // The inactive cell still belongs to the 12 expected hexes, so a search that skips
        // inactive objects would give 11.
        if (kind == HexType::Hole) cell->SetActive(false);
    }
    return map;
}

}  // namespace

TEST(LevelMetaInfo, CollectingCountsBarracksAndCellsByKind) {
    TestWorld tw;
    Platform::Resources::RegisterPrefab("Levels/MetaTestMap", &BuildMap);
    LevelsConfig config;
    config.Levels.resize(2);
    config.Levels[0].MapName = "MetaTestMap";
    config.Levels[1].MapName = "MetaTestMap";
    // Stale counts must be replaced, neither kept nor added to.
    config.Levels[1].LevelMetaInfo = LevelMetaInfo{9, 9, 9, 9, 9};

    std::string error;
    ASSERT_TRUE(LevelCheck::CollectMetaInfo(config, error)) << error;
    const LevelMetaInfo expected{3, 2, 1, 12, 3};  // barracks, gold mines, challenges, hexes, treasures
    EXPECT_EQ(config.Levels[0].LevelMetaInfo, expected);
    EXPECT_EQ(config.Levels[1].LevelMetaInfo, expected);
    // The frame gives destruction that waits for the end of a frame time to happen.
    tw.Frames(1);
    EXPECT_TRUE(tw.world.FindObjectsOfType<FieldHex>().empty());  // the built maps are gone again

    // The first level still has a valid map, so one bad name is enough to fail the whole call.
    config.Levels[1].MapName = "NoSuchMap";
    EXPECT_FALSE(LevelCheck::CollectMetaInfo(config, error));
    EXPECT_EQ(error, "LevelsConfig: no map could be built from \"Levels/NoSuchMap\"");
}
