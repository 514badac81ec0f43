#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Framework/Context.h"
#include "Platform/Math.h"
#include "Platform/ObjectPool.h"
#include "Platform/Routine.h"
#include "Platform/Tween/Tween.h"
#include "Types/MusicType.h"
#include "Types/SoundType.h"

namespace Platform {
class AudioClip;
class AudioLowPassFilter;
class AudioSource;
class GameObject;
}  // namespace Platform

namespace Hexhold {

class Config;

// Plays short sounds and the looping music track by kind, from the clips the sound configuration
// lists. Copies of one sound may overlap up to the kind's limit; the copies after the first are
// delayed a little and detuned so that a burst does not sound like one loud clip. The music can be
// muffled while the result and pause panels are open. Delays and countdowns run in real time, so
// sounds finish while the game is paused.
class SoundManager {
public:
    // Set by Init, for code that is not injected.
    static SoundManager* Instance;
    static constexpr float FILTER_TIME = 0.3f;

    bool SoundEnabled = true;
    bool MusicEnabled = true;

    ~SoundManager();

    void Inject(Platform::Framework::Injector& in) { in(config); }
    void Init();

    // Through the instance, for code that is not injected; nothing before Init.
    static void Play(SoundType type) {
        if (Instance != nullptr) Instance->PlaySound(type);
    }
    // The scene's track: the lobby's and the level's panels ask for theirs as they open, and the
    // track goes on when it is the one playing already.
    static void SwitchMusic(MusicType type) {
        if (Instance != nullptr && Instance->CurrentMusicType() != type) Instance->PlayMusic(type);
    }

    // Nothing while sound is off, for a kind without clips (an error names it) or past its limit.
    void PlaySound(SoundType type);
    void PlayMusic(MusicType type);
    // Muffles the music (cutoff lpfRange.x) or opens it again (lpfRange.y) over FILTER_TIME of unscaled time.
    void ApplyLowPass(bool isLowPass);
    // Sounds already playing finish.
    void SetSoundEnabled(bool isEnabled) { SoundEnabled = isEnabled; }
    // Pauses or resumes the music track.
    void SetMusicEnabled(bool isEnabled);

    MusicType CurrentMusicType() const { return currentMusicType; }
    int CurrentSoundsAmount(SoundType type) const;
    Platform::AudioSource* CurrentMusicSource() const { return currentMusicSource; }
    Platform::AudioLowPassFilter* CurrentMusicLowPassFilter() const { return currentMusicLowPassFilter; }
    Platform::Vector2 LowPassRange() const { return lpfRange; }

private:
    Platform::AudioSource* CreateSource();
    void ReleaseSource(Platform::AudioSource* source);
    Platform::Transform* SourcesParent();
    // The clip at a resource path, loaded once; none (logged once) when it cannot be read.
    std::shared_ptr<Platform::AudioClip> Clip(const std::string& path);
    // The sounds' own draws: a sound played (or switched off) never changes the game's random
    // numbers, so a run plays out the same with or without sound.
    int DrawIndex(int count);
    float DrawRange(float min, float max);
    // Counts the copy off and gives its source back once it has played.
    Platform::Routine ReleaseAfter(SoundType type, int sourceObject, float seconds);
    void CountOff(SoundType type);

    Config* config = nullptr;
    std::unique_ptr<Platform::ObjectPool<Platform::AudioSource>> soundsPool;
    Platform::AudioSource* currentMusicSource = nullptr;
    std::map<SoundType, int> currentSoundsAmount;
    MusicType currentMusicType = MusicType::Undefined;
    bool lowPassRequested = false;
    Platform::AudioLowPassFilter* currentMusicLowPassFilter = nullptr;
    Platform::Vector2 lpfRange{1000.0f, 22000.0f};
    Platform::Tween currentCutOutTween;
    std::map<std::string, std::shared_ptr<Platform::AudioClip>> clips;
    std::map<const Platform::AudioSource*, int> sourceObjects;
    // The object the sources hang under: it outlives the scene loads, which take the camera with
    // them, so a sound or the music does not end with the scene it started in.
    int sourcesParentId = 0;
    uint32_t drawState = 0x9E3779B9u;
};

}  // namespace Hexhold
