#pragma once
#include <map>
#include <string>
#include <vector>

#include "Platform/Backend.h"

namespace Platform {

// No sound card: keeps a record of what would play, so that tests can check the sound rules.
class RecordingAudioBackend final : public AudioBackend {
public:
    struct Played {
        int voice = 0;
        std::string source;  // the source's object name
        std::string clip;
        float volume = 1.0f;
        float pitch = 1.0f;
        float delay = 0.0f;
        bool loop = false;
    };
    struct Voice {
        bool playing = false;
        bool paused = false;
        float lowPass = 0.0f;  // 0: no filter
    };

    bool HasDevice() const override { return true; }
    int CreateVoice() override;
    void DestroyVoice(int voice) override { voices.erase(voice); }
    void Play(int voice, const AudioPlay& play) override;
    void Stop(int voice) override;
    void SetPaused(int voice, bool paused) override;
    void SetLowPass(int voice, float hertz) override;

    // Every start, in order.
    const std::vector<Played>& Plays() const { return plays; }
    void ClearPlays() { plays.clear(); }
    // The voice's state now; a voice never made or destroyed reads as silent.
    Voice VoiceState(int voice) const;
    int LiveVoices() const { return static_cast<int>(voices.size()); }

private:
    std::vector<Played> plays;
    std::map<int, Voice> voices;
    int nextVoice = 1;
};

}  // namespace Platform
