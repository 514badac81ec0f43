#pragma once
// The real game booted into the lobby with a prepared level progress, with helpers to press, tap
// and drag as a player does.
#include <string>

#include "Managers/ProgressManager.h"
#include "Platform/Input.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UiLookup.h"
#include "Platform/World.h"
#include "Startup/GameFixture.h"
#include "Views/Panels/HomeLobbyPageView.h"
#include "Views/Panels/LobbyPanelView.h"
#include "Views/UI/LevelChooserView.h"

class LobbyFixture : public GameFixture {
protected:
    void SetUp() override { GameFixture::SetUp(); }
    void TearDown() override { GameFixture::TearDown(); }

    // Start-up with `maxPassed` levels reached (the lobby shows), up to the lobby's first frames.
    // `beforeLobby` runs once the game is up, before the lobby has started.
    template <class F>
    void BootIntoLobby(int maxPassed, F&& beforeLobby) {
        store.SetString(Hexhold::ProgressManager::LEVELS_INFO,
                        "{\"level\": " + std::to_string(maxPassed) + ", \"levels_before_debug\": -1}");
        BootUntilInited();
        progress = Get<Hexhold::ProgressManager>();
        beforeLobby();
        for (int i = 0; i < 120 && lobby == nullptr; ++i) {
            world->Frames(1);
            lobby = Find<Hexhold::LobbyPanelView>();
        }
        ASSERT_NE(lobby, nullptr) << "the lobby did not open";
        world->Seconds(0.5);  // its appear effects
        chooser = Find<Hexhold::LevelChooserView>();
        ASSERT_NE(chooser, nullptr);
    }
    void BootIntoLobby(int maxPassed) {
        BootIntoLobby(maxPassed, [] {});
    }

    template <class T>
    T* Find() const {
        auto found = world->world.FindObjectsOfType<T>();
        return found.empty() ? nullptr : found.front();
    }

    // The centre of a named interface object, in screen pixels.
    Platform::Vector2 CenterOf(const std::string& name) const {
        Platform::GameObject* go = world->world.Find(name);
        Platform::Vector2 point{0.0f};
        if (go == nullptr || !Platform::UiLookup::ScreenCenter(go, point)) ADD_FAILURE() << "no " << name;
        return point;
    }
    // A tap on the named object as a player; false when no such object can be pressed.
    bool Press(const std::string& name) {
        Platform::GameObject* target = Platform::UiLookup::FindPressable(name);
        Platform::Vector2 point{0.0f};
        if (target == nullptr || !Platform::UiLookup::ScreenCenter(target, point)) return false;
        Tap(point);
        return true;
    }
    void Tap(Platform::Vector2 point) {
        Platform::Input::FeedPointerDown(point);
        world->Frames(1);
        Platform::Input::FeedPointerUp(point);
        world->Frames(1);
    }
    // One finger from `from` by `delta` screen pixels, in `steps` moves of one frame each.
    void Drag(Platform::Vector2 from, Platform::Vector2 delta, int steps = 10) {
        Platform::Input::FeedPointerDown(from);
        world->Frames(1);
        for (int i = 1; i <= steps; ++i) {
            Platform::Input::FeedPointerMove(from + delta * (static_cast<float>(i) / static_cast<float>(steps)));
            world->Frames(1);
        }
        Platform::Input::FeedPointerUp(from + delta);
        world->Frames(1);
    }
    Platform::Button* ButtonNamed(const std::string& name) const {
        Platform::GameObject* go = world->world.Find(name);
        return go != nullptr ? go->GetComponent<Platform::Button>() : nullptr;
    }
    std::string LevelText() const { return chooser->levelText->text; }

    Hexhold::ProgressManager* progress = nullptr;
    Hexhold::LobbyPanelView* lobby = nullptr;
    Hexhold::LevelChooserView* chooser = nullptr;
};
