#pragma once

namespace Hexhold {

// The global wave number: a barrack takes part in the level's waves once it reaches the barrack's
// first wave.
class WavesManager {
public:
    int CurrentWave() const { return currentWave; }
    // Between a wave's start and its end.
    bool IsWaveCurrentlyGoing() const { return isWaveCurrentlyGoing; }

    // A level's scene has loaded: its waves start again from the first.
    void Reset() {
        isWaveCurrentlyGoing = false;
        currentWave = 0;
    }

private:
    int currentWave = 0;
    bool isWaveCurrentlyGoing = false;
};

}  // namespace Hexhold
