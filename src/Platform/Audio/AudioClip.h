#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Resources.h"

namespace Platform {

// A sound loaded from a file under assets/: 16-bit samples, interleaved when there are two channels.
class AudioClip : public Asset {
public:
    // Tells clips apart for the device's buffers, even when one is freed and another takes its place.
    const uint64_t serial = NextSerial();
    int frequency = 0;
    int channels = 1;
    std::vector<int16_t> samples;

    // Seconds of sound at pitch 1.
    float length() const;

    // Reads a RIFF WAVE file of 16-bit PCM, mono or stereo; none, with the reason in `error`, when the
    // bytes are anything else.
    static std::shared_ptr<AudioClip> FromWav(const std::string& bytes, std::string& error);

private:
    static uint64_t NextSerial();
};

}  // namespace Platform
