#pragma once
#include <functional>
#include <string>
#include <vector>

#include "Platform/Audio/AudioSystem.h"
#include "Platform/Backends/Headless/RecordingAudioBackend.h"
#include "Platform/Input.h"
#include "Platform/Log.h"
#include "Platform/SceneManager.h"
#include "Platform/Time.h"
#include "Platform/UI/UiLookup.h"
#include "Platform/World.h"

// A fresh world on the fixed headless step, with the log collected for assertions.
class TestWorld {
public:
    static constexpr float Step = 1.0f / 60.0f;

    TestWorld() {
        listener = Platform::Log::AddListener([this](const std::string& m, const std::string&, Platform::LogType t) {
            lines.push_back({t, m});
        });
        Platform::AudioSystem::Of(world).SetBackend(&audio);
    }
    ~TestWorld() { Platform::Log::RemoveListener(listener); }

    // What would play; declared first, so that it outlives the world's audio sources.
    Platform::RecordingAudioBackend audio;
    Platform::World world;

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(Step);
    }
    // Runs whole fixed steps until at least `seconds` of unscaled time have passed.
    void Seconds(double seconds) {
        const double end = world.GetClock().unscaledTime + seconds - 1e-9;
        while (world.GetClock().unscaledTime < end) world.Step(Step);
    }
    // A player's tap on the named interface object: down, a frame, up, `framesAfter` frames for
    // the click to land. False when no such object can be pressed.
    bool Press(const std::string& name, int framesAfter = 1) {
        Platform::GameObject* target = Platform::UiLookup::FindPressable(name);
        Platform::Vector2 point{0.0f};
        if (target == nullptr || !Platform::UiLookup::ScreenCenter(target, point)) return false;
        Platform::Input::FeedPointerDown(point);
        Frames(1);
        Platform::Input::FeedPointerUp(point);
        Frames(framesAfter);
        return true;
    }
    bool Logged(const std::string& text) const {
        for (const auto& l : lines)
            if (l.second.find(text) != std::string::npos) return true;
        return false;
    }
    int CountLogged(const std::string& text) const {
        int n = 0;
        for (const auto& l : lines) n += l.second.find(text) != std::string::npos ? 1 : 0;
        return n;
    }

    // Copies of a sound kind started so far ("Lose" counts the sources named Sound_Lose_…).
    int PlayedSounds(const std::string& kind) const {
        int n = 0;
        for (const auto& p : audio.Plays()) n += p.source.rfind("Sound_" + kind + "_", 0) == 0 ? 1 : 0;
        return n;
    }

    std::vector<std::pair<Platform::LogType, std::string>> lines;

private:
    int listener = 0;
};
