/*
 * Turns play, pause and stop requests into calls on one backend voice, and works out from the
 * real-time clock whether the clip is still running. A play request starts the voice at once or
 * waits in the audio system, which calls StartVoice once startAt has passed. Awake has to run
 * first, since a request made without a system is dropped.
 */
#include "Platform/Audio/AudioSource.h"

#include "Platform/Audio/AudioLowPassFilter.h"
#include "Platform/Audio/AudioSystem.h"
#include "Platform/GameObject.h"
#include "Platform/Time.h"
#include "Platform/World.h"

namespace Platform {

void AudioSource::Awake() {
    system = &AudioSystem::Of(World::Current());
    voice = system->Backend().CreateVoice();
}

void AudioSource::Play() { PlayDelayed(0.0f); }

void AudioSource::PlayDelayed(float delay) {
    Stop();
    if (clip == nullptr || system == nullptr) return;
    requested = true;
    paused = false;
    requestedDelay = delay > 0.0f ? delay : 0.0f;
    startAt = Time::realtimeSinceStartupAsDouble() + requestedDelay;
    if (requestedDelay > 0.0f)
        system->Schedule(this);
    else
        StartVoice(0.0f);
}

void AudioSource::StartVoice(float waited) {
    started = true;
    AudioPlay play;
    play.clip = clip.get();
    play.sourceName = gameObject()->name;
    play.volume = volume;
    play.pitch = pitch;
    play.loop = loop;
    play.delay = waited;
    system->Backend().Play(voice, play);
}

void AudioSource::Stop() {
    if (system == nullptr || !requested) return;
    // Takes a start that is still waiting off the list, so it can't fire after the stop.
    system->Unschedule(this);
    if (started) system->Backend().Stop(voice);
    requested = started = paused = false;
}

void AudioSource::Pause() {
    if (!requested || paused) return;
    paused = true;
    pausedAt = Time::realtimeSinceStartupAsDouble();
    // A delayed start has no sound to pause yet; the audio system passes over paused sources
    // instead.
    if (started) system->Backend().SetPaused(voice, true);
}

void AudioSource::UnPause() {
    if (!requested || !paused) return;
    paused = false;
    // The clip's clock stood still while paused.
    startAt += Time::realtimeSinceStartupAsDouble() - pausedAt;
    if (started) system->Backend().SetPaused(voice, false);
}

bool AudioSource::isPlaying() const {
    if (!requested || paused) return false;
    if (!started || loop || clip == nullptr) return true;
    // A pitch of 2 ends a 3 second clip after 1.5 seconds. Zero or less counts as 1, which also
    // avoids a division by zero.
    const float rate = pitch > 0.0f ? pitch : 1.0f;
    return Time::realtimeSinceStartupAsDouble() - startAt < clip->length() / rate;
}

void AudioSource::SetCutoff(float hertz) {
    if (system != nullptr) system->Backend().SetLowPass(voice, hertz);
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
    if (system == nullptr) return;
    Stop();
    // The filter may outlive this source, so its pointer back is cleared before it can dangle.
    if (filter != nullptr) filter->source = nullptr;
    system->Backend().DestroyVoice(voice);
    system = nullptr;
}

}  // namespace Platform
