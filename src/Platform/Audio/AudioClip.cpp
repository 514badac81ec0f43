/*
 * Turns the bytes of a RIFF WAVE file into a clip of 16-bit samples and works out its playing
 * time. FromWav walks the chunks that follow the 12-byte header, keeps the fields of the format
 * chunk and builds the clip at the first data chunk, so the format has to come before the data.
 * Chunks with other ids are skipped, and each refusal sets the error text and returns null.
 */
#include "Platform/Audio/AudioClip.h"

#include <cstring>

namespace Platform {

namespace {
// Needs four readable bytes from `at`. Each goes through unsigned char because a signed char of
// 0x80 or more would extend its sign over the higher bytes.
uint32_t ReadU32(const std::string& b, size_t at) {
    return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
uint16_t ReadU16(const std::string& b, size_t at) {
    return static_cast<uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}
}  // namespace

uint64_t AudioClip::NextSerial() {
    static uint64_t next = 0;
    return ++next;
}

float AudioClip::length() const {
    if (frequency <= 0 || channels <= 0) return 0.0f;
    // The integer division counts sample frames: 88200 stereo samples are 44100 frames, 1 second
    // at 44100 Hz.
    return static_cast<float>(samples.size() / static_cast<size_t>(channels)) / static_cast<float>(frequency);
}

std::shared_ptr<AudioClip> AudioClip::FromWav(const std::string& bytes, std::string& error) {
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        error = "not a RIFF WAVE file";
        return nullptr;
    }
    int format = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string id = bytes.substr(at, 4);
        const uint32_t size = ReadU32(bytes, at + 4);
        const size_t body = at + 8;
        // Compared with the bytes left, as body + size could wrap where size_t has 32 bits; the
        // loop condition keeps body within the file.
        if (size > bytes.size() - body) {
            error = "the chunk \"" + id + "\" runs past the end of the file";
            return nullptr;
        }
        if (id == "fmt ") {
            if (size < 16) {
                error = "the format chunk is too short";
                return nullptr;
            }
            format = ReadU16(bytes, body);
            channels = ReadU16(bytes, body + 2);
            rate = ReadU32(bytes, body + 4);
            bits = ReadU16(bytes, body + 14);
        } else if (id == "data") {
            if (format != 1 || bits != 16 || (channels != 1 && channels != 2) || rate == 0 || rate > 192000) {
                error = "only 16-bit PCM, mono or stereo, is read (or the format chunk is missing)";
                return nullptr;
            }
            auto clip = std::make_shared<AudioClip>();
            clip->frequency = static_cast<int>(rate);
            clip->channels = channels;
            // An odd last byte is dropped: 5 bytes give 2 samples.
            clip->samples.resize(size / 2);
            // WAVE is little-endian, as every machine the game runs on.
            if (!clip->samples.empty())
                std::memcpy(clip->samples.data(), bytes.data() + body, clip->samples.size() * 2);
            return clip;
        }
        // Chunks are padded to an even length that their size leaves out: a body at 20 of size 5
        // puts the next chunk at 26.
        at = body + size + (size & 1u);
    }
    error = "no data chunk";
    return nullptr;
}

}  // namespace Platform
