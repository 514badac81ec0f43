#pragma once
// The real game booted into a level, with helpers to end it, find the result panels and press
// their buttons as a player does (a finger down and up on the button's centre).
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "Managers/ProgressManager.h"
#include "Options/Config.h"
#include "Platform/Input.h"
#include "Platform/Time.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UiLookup.h"
#include "Platform/World.h"
#include "Startup/GameFixture.h"
#include "Utils/Signals.h"
#include "Views/UI/ReceiveItemView.h"

class ResultPanelFixture : public GameFixture {
protected:
    void SetUp() override { GameFixture::SetUp(); }
    void TearDown() override {
        if (world != nullptr && Hexhold::MainContextRoot::Instance != nullptr)
            Get<Hexhold::OnSceneViewLoadedSignal>()->RemoveAllListeners(this);
        GameFixture::TearDown();
    }

    // Level `level` straight from start-up (the tutorial passed, no lobby), or the tutorial level.
    void BootIntoLevel(int level) {
        if (world != nullptr) {  // a second game in one test: the first goes entirely
            Get<Hexhold::OnSceneViewLoadedSignal>()->RemoveAllListeners(this);
            world.reset();
            panelLoads.clear();
            loadingSceneLoads = 0;
        }
        if (level > 0) {
            store.SetString(Hexhold::ProgressManager::LEVELS_INFO,
                            "{\"level\": " + std::to_string(level) + ", \"levels_before_debug\": -1}");
            store.SetString(Hexhold::ProgressManager::DONT_SHOW_LOBBY_ON_RESTART_INFO, "{\"dontShowLobby\": true}");
        }
        BootUntilInited();
        world->Seconds(1.0);  // the level's map and HUD
        progress = Get<Hexhold::ProgressManager>();
        config = Get<Hexhold::Config>();
        Get<Hexhold::OnSceneViewLoadedSignal>()->AddListener(this, [this](const Hexhold::SceneInfo* info) {
            if (info != nullptr)
                ++panelLoads[info->Type];
            else
                ++loadingSceneLoads;  // the loading scene's load carries no scene info
        });
    }

    // The level being played, to give it the rewards a test needs.
    Hexhold::LevelInfo& PlayedLevel() {
        if (progress->IsTutorLevel()) return config->levelsConfig.TutorLevel;
        return config->levelsConfig.Levels[static_cast<size_t>(progress->ChosenLoopedLevelNumToPlay())];
    }
    static Hexhold::SerializableItemData Entry(Hexhold::ItemType type, int amount, const std::string& info = "0",
                                               int chestId = 0) {
        Hexhold::SerializableItemData entry;
        entry.itemType = type;
        entry.Amount = amount;
        entry.Info = info;
        entry.ChestId = chestId;
        return entry;
    }
    void HoldChests(size_t count) { progress->Chests.assign(count, Hexhold::ChestData{}); }

    void Win() {
        Get<Hexhold::WinLevelSignal>()->Dispatch();
        world->Seconds(0.5);
    }
    void Lose() {
        Get<Hexhold::LoseLevelSignal>()->Dispatch(Hexhold::LoseReason::FailByCheat);
        world->Seconds(0.5);
    }

    template <class T>
    T* Find() const {
        auto found = world->world.FindObjectsOfType<T>();
        return found.empty() ? nullptr : found.front();
    }
    // The tiles showing an item, in order.
    static std::vector<Hexhold::ItemData> ShownItems(const std::vector<Hexhold::ReceiveItemView*>& tiles) {
        std::vector<Hexhold::ItemData> shown;
        for (auto* tile : tiles)
            if (tile->gameObject()->activeSelf() && tile->Item()) shown.push_back(*tile->Item());
        return shown;
    }

    // A tap on the named button, as a player; false when no such button can be pressed.
    bool Press(const std::string& name) {
        Platform::GameObject* target = Platform::UiLookup::FindPressable(name);
        Platform::Vector2 point{0.0f};
        if (target == nullptr || !Platform::UiLookup::ScreenCenter(target, point)) return false;
        return PressAt(point);
    }

    // A tap on a screen point (pixels, bottom-left origin).
    bool PressAt(Platform::Vector2 point) {
        Platform::Input::FeedPointerDown(point);
        world->Frames(1);
        Platform::Input::FeedPointerUp(point);
        world->Frames(1);
        return true;
    }

    int Logged(const std::string& text) const { return world->CountLogged(text); }

    Hexhold::ProgressManager* progress = nullptr;
    Hexhold::Config* config = nullptr;
    std::map<Hexhold::SceneType, int> panelLoads;
    int loadingSceneLoads = 0;
};
