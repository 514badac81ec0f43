// Drives the OpenAL backend as the game does: loads the game's clips, plays them on voices (detuned,
// delayed by the engine, looping), muffles one with the low-pass filter, pauses, stops and frees them.
// Run by ctest as window.audiocheck; CI has no sound card and uses OpenAL Soft's null device
// (ALSOFT_DRIVERS=null). Without any device it reports a skip.
#include <cstdio>
#include <string>

constexpr const char* Tool = "audiocheck";

#ifdef HEXHOLD_HAS_GL
#include <memory>

#include "Platform/Audio/AudioClip.h"
#include "Platform/Backends/Gl/AlAudioBackend.h"
#include "Platform/Log.h"
#include "Platform/Resources.h"

namespace {
int Fail(const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", Tool, message.c_str());
    return 1;
}
}  // namespace

int main(int, char**) {
    Platform::Log::SetEcho(true);
    Platform::AlAudioBackend audio;
    if (!audio.HasDevice()) {
        std::printf("%s: no sound device; skipped\n", Tool);
        return 77;
    }
    std::printf("%s: low-pass filter: %s\n", Tool, audio.HasLowPass() ? "yes" : "no (sounds play unfiltered)");
    auto click = Platform::Resources::Load<Platform::AudioClip>("Sounds/click.wav");
    auto music = Platform::Resources::Load<Platform::AudioClip>("Sounds/music_level.wav");
    if (click == nullptr || music == nullptr) return Fail("the game's clips could not be read");
    const int first = audio.CreateVoice();
    const int second = audio.CreateVoice();
    const int track = audio.CreateVoice();
    if (first == 0 || second == 0 || track == 0) return Fail("the device gave no voice");
    Platform::AudioPlay play;
    play.clip = click.get();
    audio.Play(first, play);
    play.pitch = 1.4f;
    play.volume = 0.5f;
    audio.Play(second, play);
    audio.Play(second, play);  // a voice restarts its clip
    Platform::AudioPlay loop;
    loop.clip = music.get();
    loop.loop = true;
    audio.Play(track, loop);
    for (float cutoff : {22000.0f, 5000.0f, 1000.0f, 0.0f, 1000.0f}) audio.SetLowPass(track, cutoff);
    audio.SetPaused(track, true);
    audio.SetPaused(track, false);
    audio.Stop(first);
    audio.DestroyVoice(first);
    audio.DestroyVoice(first);  // a second time is harmless
    audio.Play(first, play);    // and so is a voice that is gone
    std::printf("%s: ok\n", Tool);
    return 0;
}
#else
int main() {
    std::printf("%s: built without the windowed backend; skipped\n", Tool);
    return 77;
}
#endif
