#pragma once
#include <memory>
#include <vector>

#include "Platform/Backend.h"
#include "Platform/FrameSystem.h"

namespace Platform {

class AudioSource;
class World;

// The world's link to its audio device: hands voices to the audio sources and starts the delayed
// ones when their real time comes. Without a device set, the world is silent.
class AudioSystem final : public FrameSystem {
public:
    // The world's audio system, added (silent) on first use.
    static AudioSystem& Of(World& world);

    // The device must outlive the world's audio sources; null makes the world silent again.
    void SetBackend(AudioBackend* backend);
    AudioBackend& Backend() { return backend != nullptr ? *backend : silent; }

    void OnFrameUpdate() override;

private:
    friend class AudioSource;
    void Schedule(AudioSource* source);
    void Unschedule(AudioSource* source);

    // Silence: accepts every call.
    class SilentBackend final : public AudioBackend {
    public:
        bool HasDevice() const override { return false; }
    };
    SilentBackend silent;
    AudioBackend* backend = nullptr;
    std::vector<AudioSource*> waiting;
    std::vector<AudioSource*> starting;  // the due ones of the frame being started
};

}  // namespace Platform
