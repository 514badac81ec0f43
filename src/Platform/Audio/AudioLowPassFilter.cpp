/*
 * Keeps a cutoff within fixed limits and passes it to the audio source on the same object, as long
 * as that source still names this component as its filter.
 */
#include "Platform/Audio/AudioLowPassFilter.h"

#include "Platform/Audio/AudioSource.h"
#include "Platform/GameObject.h"

namespace Platform {

void AudioLowPassFilter::Awake() {
    source = gameObject()->GetComponent<AudioSource>();
    if (source == nullptr) return;
    source->filter = this;
    source->SetCutoff(cutoff);
}

void AudioLowPassFilter::SetCutoffFrequency(float hertz) {
    // Clamped to 10 to 22000: a request of 0 becomes 10, so it can't reach the backend as the 0
    // that takes the filter off.
    cutoff = hertz < 10.0f ? 10.0f : (hertz > 22000.0f ? 22000.0f : hertz);
    if (source != nullptr && source->filter == this) source->SetCutoff(cutoff);
}

void AudioLowPassFilter::OnDestroy() {
    // A newer filter may already have taken the source over.
    if (source == nullptr || source->filter != this) return;
    source->filter = nullptr;
    source->SetCutoff(0.0f);
}

}  // namespace Platform
