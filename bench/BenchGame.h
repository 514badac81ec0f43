#pragma once
// The game on a world of its own, booted as the tests boot it (BenchContext.h), with a square
// field (BenchField.h) loaded as a level: what the battle and the units benchmarks stand on.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BenchContext.h"
#include "BenchField.h"
#include "Managers/EnemiesManager.h"
#include "Platform/KeyValueStore.h"
#include "Platform/World.h"
#include "Prefabs/LevelMapLoader.h"
#include "Startup/MainContext.h"
#include "Views/EnemyBarracksView.h"

struct BenchGame {
    static constexpr float Step = 1.0f / 60.0f;

    Platform::KeyValueStore store;
    std::unique_ptr<Platform::World> world;
    std::unique_ptr<Hexhold::MainContext> context;
    std::vector<Hexhold::EnemyBarracksView*> barracks;

    BenchGame() = default;
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;
    // The objects go before the context they were injected from.
    ~BenchGame() {
        world.reset();
        context.reset();
    }

    // Boots the context (`adjust` as in BootBenchContext), lets `beforeStep` add what the game's
    // scene would hold besides, steps once, places the field `mapText` as the level `name` and
    // steps again. False when the game does not start or the field has not one barrack a column
    // of `barrackColumns`, each with a path of at least `shortestPath` cells.
    bool Start(const std::string& name, const std::string& mapText, size_t barrackColumns, size_t shortestPath,
               const std::function<void(Hexhold::Config&, Hexhold::CommonOptions&)>& adjust = {},
               const std::function<void()>& beforeStep = {}) {
        Hexhold::LevelMapLoader::Register();
        world = std::make_unique<Platform::World>();
        world->UseStore(&store);
        context = BootBenchContext(adjust);
        if (context == nullptr) return false;
        if (beforeStep) beforeStep();
        world->Step(Step);

        auto prefab = Hexhold::LevelMapLoader::FromText("assets/Levels/" + name + ".json", name, mapText);
        if (prefab == nullptr) return false;
        prefab->Instantiate();
        world->Step(Step);
        barracks = context->Get<Hexhold::EnemiesManager>()->EnemyBarracks;
        if (barracks.size() != barrackColumns) return false;
        for (Hexhold::EnemyBarracksView* barrack : barracks)
            if (barrack->PathToPlayerBase.size() < shortestPath) return false;
        return true;
    }
};
