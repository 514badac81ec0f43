#pragma once
#include <memory>

#include "Platform/Audio/AudioClip.h"
#include "Platform/Component.h"

namespace Platform {

class AudioSystem;
class AudioLowPassFilter;

// Plays one clip at a time through a voice of the world's audio device. Playback runs in real time:
// the time scale (pause) does not stop it. Deactivating the object stops it.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;

    // Start the clip from its beginning, now or after `delay` seconds of real time; volume, pitch and
    // loop are taken as they are then.
    void Play();
    void PlayDelayed(float delay);
    void Stop();
    void Pause();
    void UnPause();
    // Started (or waiting out its delay), not paused, and not past the clip's end unless looping.
    bool isPlaying() const;
    bool isPaused() const { return paused; }

    // The low-pass filter on this object, or none.
    AudioLowPassFilter* lowPassFilter() const { return filter; }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioSystem;
    friend class AudioLowPassFilter;
    void StartVoice(float waited);
    void SetCutoff(float hertz);

    AudioSystem* system = nullptr;
    AudioLowPassFilter* filter = nullptr;
    int voice = 0;
    bool requested = false;
    bool started = false;
    bool paused = false;
    double startAt = 0;  // real time the clip starts (or started)
    double pausedAt = 0;
    float requestedDelay = 0;
};

}  // namespace Platform
