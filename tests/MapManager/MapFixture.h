#pragma once
// The game's context on a fresh world with small maps written inline: the managers bound, injected
// and initialised as the game does it, a main camera, and maps built through the level loader.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>

#include "Managers/EnemiesManager.h"
#include "Managers/HexManager.h"
#include "Managers/PauseManager.h"
#include "Managers/ProgressManager.h"
#include "Managers/SkillsManager.h"
#include "Managers/TouchManager.h"
#include "Managers/TowersManager.h"
#include "Options/CommonOptions.h"
#include "Options/Config.h"
#include "Options/OptionsRoot.h"
#include "Platform/Camera.h"
#include "Platform/GameObject.h"
#include "Platform/Input.h"
#include "Platform/KeyValueStore.h"
#include "Platform/Time.h"
#include "Platform/Transform.h"
#include "Prefabs/CameraRig.h"
#include "Prefabs/LevelMapLoader.h"
#include "Startup/MainContext.h"
#include "TestWorld.h"
#include "Utils/CoroutineExecutor.h"
#include "Utils/Signals.h"
#include "Views/CameraView.h"
#include "Views/FieldHex.h"
#include "Views/PlayerBaseView.h"
#include "Views/TowersAndBullets/TowerView.h"

class MapFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Hexhold::LevelMapLoader::Register();
        tw = std::make_unique<TestWorld>();
        tw->world.UseStore(&store);
        Platform::GameObject::Create("CoroutineExecutor")->AddComponent<Hexhold::CoroutineExecutor>();
        Platform::GameObject* rootObject = Platform::GameObject::Create("MainContextRoot");
        Platform::GameObject* optionsObject = Platform::GameObject::Create("OptionsRoot", rootObject->transform());
        auto* optionsRoot = optionsObject->AddComponent<Hexhold::OptionsRoot>();
        config = Platform::GameObject::Create("Config", optionsObject->transform())->AddComponent<Hexhold::Config>();
        Platform::GameObject::Create("CommonOptions", optionsObject->transform())
            ->AddComponent<Hexhold::CommonOptions>();
        std::string error;
        ASSERT_TRUE(config->LoadAssets(error)) << error;
        Hexhold::BalanceConfig& balance = config->balanceConfig;
        balance.StartPriceForHex = 10;
        balance.IncreasingPriceOfHex = 5;
        balance.WaveTime = 0.4f;
        balance.UniqueHexChance = 0;  // no cell skills unless a test hands them out
        optionsRoot->CollectOptions();
        context = std::make_unique<Hexhold::MainContext>(rootObject, true, optionsRoot);
        ASSERT_TRUE(context->Start());
        hexManager = Get<Hexhold::HexManager>();
        progress = Get<Hexhold::ProgressManager>();
        skills = Get<Hexhold::SkillsManager>();
        // Past the tutorial level unless a test says otherwise.
        progress->MaxPassedActualLevelNum = 1;
        progress->ChosenLevelNumToPlay = 1;
        Hexhold::CameraRig::Create();
        camera = Platform::Camera::main();
        tw->Frames(1);
    }
    void TearDown() override {
        // Scene objects go first: their removal still reaches the managers.
        tw.reset();
        context.reset();
    }

    template <class T>
    T* Get() const {
        return context->Get<T>();
    }

    // Builds the map of a map file's text and lets it start; none when the text is malformed.
    Platform::GameObject* LoadMap(const std::string& json) {
        auto prefab = Hexhold::LevelMapLoader::FromText("assets/Levels/Test.json", "Test", json);
        if (prefab == nullptr) return nullptr;
        Platform::GameObject* map = prefab->Instantiate();
        tw->Frames(1);
        return map;
    }

    Hexhold::FieldHex* Cell(int column, int row) const {
        return hexManager->Grid() != nullptr ? hexManager->Grid()->Get(column, row) : nullptr;
    }
    Hexhold::HexVisibilityState State(int column, int row) const { return Cell(column, row)->VisibilityState(); }

    // The coins held, and those a level starts with: the base sets the coins to its level's
    // starting amount when the map starts.
    void SetCoins(int coins) {
        progress->Currencies[Hexhold::CurrencyType::Coin] = coins;
        config->baseUpgradeConfig.TutorLevelCoinsStart = coins;
        for (Hexhold::BaseUpgradeLevelInfo& level : config->baseUpgradeConfig.Levels) level.LevelCoinsStart = coins;
    }
    int Coins() const { return progress->Currencies[Hexhold::CurrencyType::Coin]; }

    // A tower standing on the cell, announced as the tower manager announces a new tower.
    Hexhold::TowerView* BuildTower(int column, int row, int range) {
        Hexhold::FieldHex* hex = Cell(column, row);
        auto* tower = Platform::GameObject::Create("Tower", hex->transform())->AddComponent<Hexhold::TowerView>();
        tower->fieldHex = hex;
        tower->towerInfo.Range = range;
        hex->OnTowerBuilt(tower);
        Get<Hexhold::TowersManager>()->Towers.push_back(tower);
        Get<Hexhold::OnTowerBuildedSignal>()->Dispatch(tower);
        return tower;
    }

    // The player picks a skill: it is held, then announced.
    template <class Skill>
    void Acquire(std::shared_ptr<Skill> skill) {
        skills->PlayerAcquiredSkills.push_back(skill);
        Get<Hexhold::OnPlayerSkillAcquiredSignal>()->Dispatch(std::type_index(typeid(Skill)));
    }

    // One finger down on the cell's screen point and up again a frame later.
    void TapCell(int column, int row, float dragPixels = 0.0f) {
        const Platform::Vector3 screen = camera->WorldToScreenPoint(Cell(column, row)->transform()->position());
        const Platform::Vector2 at(screen.x, screen.y);
        Platform::Input::FeedPointerDown(at);
        tw->Frames(1);
        if (dragPixels > 0.0f) {
            Platform::Input::FeedPointerMove(at + Platform::Vector2(dragPixels, 0.0f));
            tw->Frames(1);
        }
        Platform::Input::FeedPointerUp(at + Platform::Vector2(dragPixels, 0.0f));
        tw->Frames(1);
    }

    Platform::KeyValueStore store;
    std::unique_ptr<TestWorld> tw;
    std::unique_ptr<Hexhold::MainContext> context;
    Hexhold::Config* config = nullptr;
    Hexhold::HexManager* hexManager = nullptr;
    Hexhold::ProgressManager* progress = nullptr;
    Hexhold::SkillsManager* skills = nullptr;
    Platform::Camera* camera = nullptr;
};

// A straight corridor up column 0, rows 0 to 9, the base at its foot: every cell has its
// neighbours only above and below.
inline const char* CorridorMap() {
    return R"({
  "cells": [
    {"col": 0, "row": 0}, {"col": 0, "row": 1}, {"col": 0, "row": 2}, {"col": 0, "row": 3}, {"col": 0, "row": 4},
    {"col": 0, "row": 5}, {"col": 0, "row": 6}, {"col": 0, "row": 7}, {"col": 0, "row": 8}, {"col": 0, "row": 9}
  ],
  "base": {"col": 0, "row": 0}
})";
}
