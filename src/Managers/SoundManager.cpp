/*
 * Looks up the requested kind in SoundsConfig and refuses it with an error when its entry or clips
 * are missing. PlaySound keeps nothing between calls, while PlayMusic remembers the accepted kind
 * in currentMusicType and ApplyLowPass remembers the filter state. Config must be injected before
 * either play call, and Instance is null until Init.
 */
#include "Managers/SoundManager.h"

#include <string>

#include "Options/Config.h"
#include "Utils/Debugger/Debugger.h"

namespace Hexhold {

SoundManager* SoundManager::Instance = nullptr;

SoundManager::~SoundManager() {
    // A newer manager may have taken Instance through its own Init; destroying the older one must
    // not clear that.
    if (Instance == this) Instance = nullptr;
}

void SoundManager::Init() { Instance = this; }

void SoundManager::PlaySound(SoundType type) {
    if (!SoundEnabled) return;
    const SoundConfig* sound = nullptr;
    // The first entry of the kind wins; later duplicates are never looked at.
    for (const SoundConfig& entry : config->SoundsConfig().Sounds)
        if (entry.Type == type) {
            sound = &entry;
            break;
        }
    if (sound == nullptr) {
        Debugger::LogError(std::string("Missing sound ") + ToString(type) + " category in SoundsConfig!",
                           LogsCategory::SoundsManager);
        return;
    }
    if (sound->AudioClips.empty()) {
        Debugger::LogError(std::string("Missing any sound Audio Clips of ") + ToString(type) + " type in SoundsConfig!",
                           LogsCategory::SoundsManager);
        return;
    }
    Debugger::Log(std::string("Sound ") + ToString(type), LogsCategory::SoundsManager);
}

void SoundManager::PlayMusic(MusicType type) {
    const MusicConfig* music = nullptr;
    for (const MusicConfig& entry : config->SoundsConfig().Music)
        if (entry.Type == type) {
            music = &entry;
            break;
        }
    if (music == nullptr) {
        Debugger::LogError(std::string("Missing music ") + ToString(type) + " category in SoundsConfig!",
                           LogsCategory::SoundsManager);
        return;
    }
    if (music->AudioClips.empty()) {
        Debugger::LogError(std::string("Missing any music Audio Clips of ") + ToString(type) + " type in SoundsConfig!",
                           LogsCategory::SoundsManager);
        return;
    }
    // Checked after the configuration, so a refused request leaves currentMusicType as it was and
    // a later valid one is still accepted.
    if (type == currentMusicType) {
        Debugger::LogError(std::string("Attempt to play the music of the same type: ") + ToString(type) + ", cancelled",
                           LogsCategory::SoundsManager);
        return;
    }
    currentMusicType = type;
    Debugger::Log(std::string("Music ") + ToString(type), LogsCategory::SoundsManager);
}

void SoundManager::ApplyLowPass(bool isLowPass) {
    // Repeating the current state logs nothing.
    if (lowPass == isLowPass) return;
    lowPass = isLowPass;
    Debugger::Log(isLowPass ? "Music low-pass on" : "Music low-pass off", LogsCategory::SoundsManager);
}

}  // namespace Hexhold
