#pragma once
#include <cstdint>
#include <map>

#include "Platform/Backend.h"

namespace Platform {

// The default OpenAL device and a context on it. A device that does not open leaves the game
// silent: HasDevice() is false and everything else goes on. The low-pass filter needs the device's
// effects extension (EFX); without it sounds play unfiltered.
class AlAudioBackend final : public AudioBackend {
public:
    AlAudioBackend();
    ~AlAudioBackend() override;
    AlAudioBackend(const AlAudioBackend&) = delete;
    AlAudioBackend& operator=(const AlAudioBackend&) = delete;

    bool HasDevice() const override { return context != nullptr; }
    int CreateVoice() override;
    void DestroyVoice(int voice) override;
    void Play(int voice, const AudioPlay& play) override;
    void Stop(int voice) override;
    void SetPaused(int voice, bool paused) override;
    void SetLowPass(int voice, float hertz) override;

    bool HasLowPass() const { return efx != nullptr; }

private:
    struct Efx;
    unsigned BufferOf(const AudioPlay& play);

    // OpenAL's ALCdevice and ALCcontext, kept opaque so that this header needs no OpenAL header.
    void* device = nullptr;
    void* context = nullptr;
    Efx* efx = nullptr;
    // Voice → its source and its filter (0 when it has none yet).
    struct VoiceIds {
        unsigned source = 0;
        unsigned filter = 0;
    };
    std::map<int, VoiceIds> voices;
    // Clip serial → the buffer holding its samples.
    std::map<uint64_t, unsigned> buffers;
    int nextVoice = 1;
};

}  // namespace Platform
