#pragma once
#include <gtest/gtest.h>

#include "Managers/ProgressManager.h"
#include "Platform/Application.h"
#include "Platform/KeyValueStore.h"
#include "Prefabs/GameScenes.h"
#include "ScriptCommands/GameScriptCommands.h"
#include "Startup/MainContext.h"
#include "Startup/MainContextRoot.h"
#include "TestWorld.h"
#include "Utils/Constants.h"

// The real game started from its first scene in a fresh world, on an in-memory store that a test
// may fill first (a prepared save).
class GameFixture : public ::testing::Test {
protected:
    void SetUp() override { Platform::Application::ResetQuit(); }
    void TearDown() override {
        world.reset();
        Platform::Application::ResetQuit();
    }

    void Boot() {
        world = std::make_unique<TestWorld>();
        world->world.UseStore(&store);
        Hexhold::RegisterScenes();
        Hexhold::RegisterGameScriptCommands();  // as the executable does for a play script
        world->world.Scenes().LoadScene(Hexhold::Constants::FirstInitScene);
    }
    // Runs until the game has initialised (or a few seconds have passed).
    void BootUntilInited() {
        Boot();
        for (int i = 0; i < 600 && !world->Logged("Game successfully Inited"); ++i) world->Frames(1);
        ASSERT_TRUE(world->Logged("Game successfully Inited"));
    }
    template <class T>
    T* Get() const {
        return Hexhold::MainContextRoot::Instance->Context()->Get<T>();
    }
    bool SceneLoaded(const char* name) const { return world->world.Scenes().GetSceneByName(name) != nullptr; }

    Platform::KeyValueStore store;
    std::unique_ptr<TestWorld> world;
};
