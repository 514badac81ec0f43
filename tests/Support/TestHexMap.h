#pragma once
// Small maps built in code for the map tests and the pathfinding benchmark: the managers bound in
// a context, cells placed on the lattice and registered as a level's map registers them.
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Managers/EnemiesManager.h"
#include "Managers/HexManager.h"
#include "Managers/SkillsManager.h"
#include "PartialGame.h"
#include "PathfindingManager.h"
#include "Platform/Framework/Context.h"
#include "Platform/GameObject.h"
#include "Platform/Transform.h"
#include "Utils/Signals.h"
#include "Views/EnemyBarracksView.h"
#include "Views/FieldHex.h"
#include "Views/HexMapView.h"

namespace MapTesting {

using Hexhold::FieldHex;
using Hexhold::HexType;

// The managers the map needs, bound and injected as the game binds them.
struct MapServices {
    Platform::Framework::Context context;
    Hexhold::HexManager* hexManager = nullptr;
    Hexhold::PathfindingManager* pathfinding = nullptr;
    Hexhold::EnemiesManager* enemies = nullptr;
    Hexhold::SkillsManager* skills = nullptr;
    Hexhold::OnHexSkillAcquiredSignal* hexSkillAcquired = nullptr;

    MapServices() {
        hexManager = &context.BindSingleton<Hexhold::HexManager>();
        enemies = &context.BindSingleton<Hexhold::EnemiesManager>();
        pathfinding = &context.BindSingleton<Hexhold::PathfindingManager>();
        skills = &context.BindSingleton<Hexhold::SkillsManager>();
        hexSkillAcquired = &context.BindSingleton<Hexhold::OnHexSkillAcquiredSignal>();
        HexholdTesting::BindTheRestOfTheGame(context);
        context.Start();
    }
};

// A barrack the tests place by hand on a cell.
class TestBarrack : public Hexhold::EnemyBarracksView {
public:
    void StandOn(FieldHex* hex) { fieldHex = hex; }
};

// Cells only remember which tower stands on them, so any distinct address stands in for a tower.
inline Hexhold::TowerView* FakeTower(int n = 0) {
    static char towers[64];
    return reinterpret_cast<Hexhold::TowerView*>(&towers[n % 64]);
}

class TestHexMap {
public:
    // Cells go under `root` when one is given, as a level's map object holds them.
    explicit TestHexMap(Hexhold::HexManager& hexManager, Platform::Transform* root = nullptr)
            : hexManager(hexManager), root(root) {}

    std::vector<FieldHex*> Cells;

    void SetRoot(Platform::Transform* mapRoot) { root = mapRoot; }

    FieldHex* AddCellAt(const Platform::Vector3& position, HexType type = HexType::Empty) {
        Platform::GameObject* go = Platform::GameObject::Create("Cell " + std::to_string(Cells.size()), root);
        go->transform()->SetPosition(position);
        FieldHex* hex = go->AddComponent<FieldHex>();
        hex->SetSpawnHexType(type);
        hex->Init(&hexManager);
        Cells.push_back(hex);
        return hex;
    }
    FieldHex* AddCell(int column, int row, HexType type = HexType::Empty) {
        return AddCellAt(Hexhold::HexMapView::CoordinatesToWorld(column, row), type);
    }
    // Every lattice point of a rectangle.
    void AddBlock(int columns, int rows, int firstColumn = 0, int firstRow = 0) {
        for (int c = firstColumn; c < firstColumn + columns; ++c)
            for (int r = firstRow; r < firstRow + rows; ++r) AddCell(c, r);
    }

    // As the level's map view registers its cells.
    void Register() {
        for (FieldHex* hex : Cells) {
            const Platform::Vector2Int c = Hexhold::HexMapView::WorldToCoordinates(hex->transform()->position());
            hexManager.PushHexByCoordinates(c, hex);
            hex->SetCoordinates(c.x, c.y);
        }
        hexManager.BakeGrid();
        hexManager.AllHexes = Cells;
    }

    // The cell the grid holds at a lattice point.
    FieldHex* At(int column, int row) const { return hexManager.Grid()->Get(column, row); }

private:
    Hexhold::HexManager& hexManager;
    Platform::Transform* root;
};

struct RandomMapOptions {
    int Columns = 20;
    int Rows = 20;
    int MissingPercent = 5;    // lattice points left without a cell
    int HolePercent = 8;       // Hole cells
    int OtherKindPercent = 4;  // gold mines, treasures, challenges, barrack cells
    int TowerPercent = 12;     // Empty cells with a tower
    int DuplicatePercent = 1;  // a second cell on an already taken lattice point
    int ClosedPercent = 50;    // the rest are Purchased; paths ignore fog
};

// A seeded random map; the same seed gives the same map.
inline void BuildRandomMap(TestHexMap& map, const RandomMapOptions& options, uint32_t seed) {
    std::mt19937 random(seed);
    auto percent = [&](int p) { return static_cast<int>(random() % 100u) < p; };
    static constexpr HexType otherKinds[] = {HexType::GoldMine, HexType::Treasure, HexType::Challenge,
                                             HexType::EnemyHex};
    int towers = 0;
    for (int c = 0; c < options.Columns; ++c)
        for (int r = 0; r < options.Rows; ++r) {
            if (percent(options.MissingPercent)) continue;
            HexType type = HexType::Empty;
            if (percent(options.HolePercent))
                type = HexType::Hole;
            else if (percent(options.OtherKindPercent))
                type = otherKinds[random() % 4u];
            FieldHex* hex = map.AddCell(c, r, type);
            if (!percent(options.ClosedPercent)) hex->InitVisibilityState(Hexhold::HexVisibilityState::Purchased);
            if (type == HexType::Empty && percent(options.TowerPercent)) hex->OnTowerBuilt(FakeTower(towers++));
            if (percent(options.DuplicatePercent)) map.AddCell(c, r, HexType::Empty);
        }
}

}  // namespace MapTesting
