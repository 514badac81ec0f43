#pragma once
#include "Platform/Component.h"

namespace Platform {

class AudioSource;

// Muffles the audio source on the same object: frequencies above the cutoff are cut. A source
// added after the filter is not filtered; add the source first.
class AudioLowPassFilter : public Component {
public:
    float cutoffFrequency() const { return cutoff; }
    void SetCutoffFrequency(float hertz);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    friend class AudioSource;
    AudioSource* source = nullptr;
    float cutoff = 5000.0f;
};

}  // namespace Platform
