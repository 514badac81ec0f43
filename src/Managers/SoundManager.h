#pragma once
#include "Platform/Framework/Context.h"
#include "Types/MusicType.h"
#include "Types/SoundType.h"

namespace Hexhold {

class Config;

// Plays short sounds and the music track by kind, from the clips the sound configuration lists.
// The engine layer has no audio sources yet, so a play is checked against the configuration and
// written to the log ("Sound Win"), and the low-pass filter is a state that is logged when it
// changes; the rules that decide what plays are the game's all the same.
class SoundManager {
public:
    // Set by Init, for code that is not injected.
    static SoundManager* Instance;

    bool SoundEnabled = true;
    bool MusicEnabled = true;

    ~SoundManager();

    void Inject(Platform::Framework::Injector& in) { in(config); }
    void Init();

    // Nothing while sound is off or for a kind with no clips (an error names it).
    void PlaySound(SoundType type);
    void PlayMusic(MusicType type);
    // Muffles the music while the result and pause panels are open.
    void ApplyLowPass(bool isLowPass);
    void SetSoundEnabled(bool isEnabled) { SoundEnabled = isEnabled; }
    void SetMusicEnabled(bool isEnabled) { MusicEnabled = isEnabled; }

    bool IsLowPass() const { return lowPass; }
    MusicType CurrentMusicType() const { return currentMusicType; }

private:
    Config* config = nullptr;
    MusicType currentMusicType = MusicType::Undefined;
    bool lowPass = false;
};

}  // namespace Hexhold
