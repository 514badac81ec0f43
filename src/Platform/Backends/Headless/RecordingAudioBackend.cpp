/*
 * Simulates voices as map entries and logs each Play separately, so clearing the log leaves voices
 * alone and destroying a voice keeps its log entries.
 */
#include "Platform/Backends/Headless/RecordingAudioBackend.h"

#include "Platform/Audio/AudioClip.h"

namespace Platform {

int RecordingAudioBackend::CreateVoice() {
    // Numbers are not reused after a voice is destroyed, so logged plays stay unambiguous.
    const int voice = nextVoice++;
    voices[voice] = Voice{};
    return voice;
}

void RecordingAudioBackend::Play(int voice, const AudioPlay& play) {
    Played p;
    p.voice = voice;
    p.source = std::string(play.sourceName);
    p.clip = play.clip != nullptr ? play.clip->name : "";
    p.volume = play.volume;
    p.pitch = play.pitch;
    p.delay = play.delay;
    p.loop = play.loop;
    plays.push_back(std::move(p));
    // The play above is logged even for an unknown voice; find, unlike [], adds no entry that
    // LiveVoices would count. Nothing times the clip, so `playing` holds until Stop.
    if (auto it = voices.find(voice); it != voices.end()) it->second.playing = true, it->second.paused = false;
}

void RecordingAudioBackend::Stop(int voice) {
    if (auto it = voices.find(voice); it != voices.end()) it->second.playing = false, it->second.paused = false;
}

void RecordingAudioBackend::SetPaused(int voice, bool paused) {
    // `playing` is left alone: a paused voice can have both flags set.
    if (auto it = voices.find(voice); it != voices.end()) it->second.paused = paused;
}

void RecordingAudioBackend::SetLowPass(int voice, float hertz) {
    if (auto it = voices.find(voice); it != voices.end()) it->second.lowPass = hertz;
}

RecordingAudioBackend::Voice RecordingAudioBackend::VoiceState(int voice) const {
    auto it = voices.find(voice);
    return it == voices.end() ? Voice{} : it->second;
}

}  // namespace Platform
