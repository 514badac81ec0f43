#pragma once
#include "Platform/Backend.h"

namespace Platform {

// The default OpenAL device and a context on it. A device that does not open leaves the game
// silent: HasDevice() is false and everything else goes on.
class AlAudioBackend final : public AudioBackend {
public:
    AlAudioBackend();
    ~AlAudioBackend() override;
    AlAudioBackend(const AlAudioBackend&) = delete;
    AlAudioBackend& operator=(const AlAudioBackend&) = delete;

    bool HasDevice() const override { return context != nullptr; }

private:
    // OpenAL's ALCdevice and ALCcontext, kept opaque so that this header needs no OpenAL header.
    void* device = nullptr;
    void* context = nullptr;
};

}  // namespace Platform
