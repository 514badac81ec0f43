#include "Platform/Audio/AudioSystem.h"

#include <algorithm>

#include "Platform/Audio/AudioSource.h"
#include "Platform/Time.h"
#include "Platform/World.h"

namespace Platform {

AudioSystem& AudioSystem::Of(World& world) {
    if (AudioSystem* found = world.FindSystem<AudioSystem>()) return *found;
    auto made = std::make_unique<AudioSystem>();
    AudioSystem* system = made.get();
    world.AddSystem(std::move(made));
    return *system;
}

void AudioSystem::SetBackend(AudioBackend* device) { backend = device; }

void AudioSystem::Schedule(AudioSource* source) {
    if (std::find(waiting.begin(), waiting.end(), source) != waiting.end()) return;
    waiting.push_back(source);
    // Every waiting source may be due in one frame.
    if (starting.capacity() < waiting.capacity()) starting.reserve(waiting.capacity());
}

void AudioSystem::Unschedule(AudioSource* source) { std::erase(waiting, source); }

void AudioSystem::OnFrameUpdate() {
    if (waiting.empty()) return;
    const double now = Time::realtimeSinceStartupAsDouble();
    // A start may schedule or unschedule others: take the due ones out first.
    // Kept between frames, with room for all that wait: a frame that starts sounds allocates nothing.
    std::vector<AudioSource*>& due = starting;
    due.clear();
    for (AudioSource* source : waiting)
        if (!source->paused && source->startAt <= now) due.push_back(source);
    for (AudioSource* source : due) Unschedule(source);
    for (AudioSource* source : due) source->StartVoice(source->requestedDelay);
    due.clear();
}

}  // namespace Platform
