/*
 * Plays clips through OpenAL: a voice is one OpenAL source, and a clip becomes a buffer on its
 * first play, shared by the voices that play it later. The constructor opens the device and
 * context; if either fails, context stays null, CreateVoice gives 0 and the other voice calls find
 * nothing to act on. Low-pass filters go through functions looked up at run time and are made for
 * a voice when it first gets a cutoff above 0. Buffers are kept until the destructor runs.
 */
#include "Platform/Backends/Gl/AlAudioBackend.h"

#include <AL/al.h>
#include <AL/alc.h>
#if __has_include(<AL/efx.h>)
#include <AL/efx.h>
#define HEXHOLD_HAS_EFX 1
#else
#define HEXHOLD_HAS_EFX 0
#endif

#include <cmath>
#include <string>

#include "Platform/Audio/AudioClip.h"
#include "Platform/Log.h"

namespace Platform {

// The effects extension's filter functions, fetched at run time: a device (or the browser's
// OpenAL) without the extension has none of them.
#if HEXHOLD_HAS_EFX
struct AlAudioBackend::Efx {
    LPALGENFILTERS genFilters = nullptr;
    LPALDELETEFILTERS deleteFilters = nullptr;
    LPALFILTERI filteri = nullptr;
    LPALFILTERF filterf = nullptr;
};
#else
// Headers without the extension (some browser builds): the filter is never there.
struct AlAudioBackend::Efx {
    // Present so that DestroyVoice and the destructor compile. In such a build efx stays null and
    // no voice gets a filter, so the pointer is never called.
    void (*deleteFilters)(ALsizei, const ALuint*) = nullptr;
};
#endif

namespace {
// OpenAL's low-pass filter is set by its gain at 5 kHz; a first-order filter with the cutoff
// asked for would let this much through there.
[[maybe_unused]] float GainAtReference(float cutoff) {
    // The formula would still give about 0.97 at 20000; from there on the sound is passed through
    // whole.
    if (cutoff >= 20000.0f) return 1.0f;
    // A cutoff of 5000 gives a ratio of 1 and a gain of about 0.71; a cutoff of 1000 gives a ratio
    // of 5 and a gain of about 0.2.
    const float ratio = 5000.0f / cutoff;
    return 1.0f / std::sqrt(1.0f + ratio * ratio);
}
}  // namespace

AlAudioBackend::AlAudioBackend() {
    ALCdevice* openedDevice = alcOpenDevice(nullptr);
    if (!openedDevice) {
        Log::Warning("Audio: no sound device opened; the game is silent");
        return;
    }
    ALCcontext* openedContext = alcCreateContext(openedDevice, nullptr);
    if (!openedContext || alcMakeContextCurrent(openedContext) != ALC_TRUE) {
        Log::Warning("Audio: the sound device gave no context; the game is silent");
        if (openedContext) alcDestroyContext(openedContext);
        alcCloseDevice(openedDevice);
        return;
    }
    // Stored only once both have opened, so a failed start leaves the two members null and the
    // destructor has nothing to close.
    device = openedDevice;
    context = openedContext;
    const ALCchar* name = alcGetString(openedDevice, ALC_DEVICE_SPECIFIER);
    Log::Info(std::string("Audio: ") + (name ? name : "default device"));
#if HEXHOLD_HAS_EFX
    if (alcIsExtensionPresent(openedDevice, "ALC_EXT_EFX") == ALC_TRUE) {
        auto* found = new Efx;
        found->genFilters = reinterpret_cast<LPALGENFILTERS>(alGetProcAddress("alGenFilters"));
        found->deleteFilters = reinterpret_cast<LPALDELETEFILTERS>(alGetProcAddress("alDeleteFilters"));
        found->filteri = reinterpret_cast<LPALFILTERI>(alGetProcAddress("alFilteri"));
        found->filterf = reinterpret_cast<LPALFILTERF>(alGetProcAddress("alFilterf"));
        // All four are needed: with one missing, efx stays null and SetLowPass does nothing.
        if (found->genFilters && found->deleteFilters && found->filteri && found->filterf)
            efx = found;
        else
            delete found;
    }
#endif
    if (efx == nullptr) Log::Info("Audio: the device has no effects extension; the music is never muffled");
}

AlAudioBackend::~AlAudioBackend() {
    if (context) {
        for (auto& [voice, ids] : voices) {
            // Sources go before the buffers, because OpenAL refuses to delete a buffer that is
            // still attached to a source.
            alDeleteSources(1, &ids.source);
            if (ids.filter != 0) efx->deleteFilters(1, &ids.filter);
        }
        for (auto& [serial, buffer] : buffers) alDeleteBuffers(1, &buffer);
        // A context has to be released as the current one before it can be destroyed.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(static_cast<ALCcontext*>(context));
    }
    if (device) alcCloseDevice(static_cast<ALCdevice*>(device));
    delete efx;
}

int AlAudioBackend::CreateVoice() {
    if (!context) return 0;
    // Clears an error left by an earlier call, so that the check below judges this call alone.
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return 0;  // the device has no more voices: this one stays silent
    // The sources follow the camera, as the listener does.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    // Numbers are not given out again, so a call with a destroyed voice's number finds nothing
    // instead of reaching a newer voice.
    const int voice = nextVoice++;
    voices[voice] = VoiceIds{source, 0};
    return voice;
}

void AlAudioBackend::DestroyVoice(int voice) {
    auto it = voices.find(voice);
    if (it == voices.end()) return;
    alSourceStop(it->second.source);
    alDeleteSources(1, &it->second.source);
    // A nonzero filter implies that efx is set, since SetLowPass checks efx before it makes one.
    if (it->second.filter != 0) efx->deleteFilters(1, &it->second.filter);
    voices.erase(it);
}

unsigned AlAudioBackend::BufferOf(const AudioPlay& play) {
    const AudioClip& clip = *play.clip;
    // The first upload is reused for as long as the backend lives, so samples changed later under
    // the same serial are not heard.
    if (auto it = buffers.find(clip.serial); it != buffers.end()) return it->second;
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, clip.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, clip.samples.data(),
                 static_cast<ALsizei>(clip.samples.size() * sizeof(int16_t)), clip.frequency);
    if (alGetError() != AL_NO_ERROR) {
        Log::Warning("Audio: the device refused the clip " + clip.name);
        alDeleteBuffers(1, &buffer);
        // Nothing is stored for a refused clip, so the next play tries the upload again and warns
        // again if it fails.
        return 0;
    }
    buffers[clip.serial] = buffer;
    return buffer;
}

void AlAudioBackend::Play(int voice, const AudioPlay& play) {
    auto it = voices.find(voice);
    if (it == voices.end() || play.clip == nullptr || play.clip->samples.empty()) return;
    const ALuint buffer = BufferOf(play);
    if (buffer == 0) return;
    const ALuint source = it->second.source;
    // OpenAL does not let the buffer of a playing or paused source be changed, so the source is
    // stopped first.
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(source, AL_GAIN, play.volume);
    alSourcef(source, AL_PITCH, play.pitch > 0.0f ? play.pitch : 1.0f);
    alSourcei(source, AL_LOOPING, play.loop ? AL_TRUE : AL_FALSE);
    alSourcePlay(source);
}

void AlAudioBackend::Stop(int voice) {
    if (auto it = voices.find(voice); it != voices.end()) alSourceStop(it->second.source);
}

void AlAudioBackend::SetPaused(int voice, bool paused) {
    auto it = voices.find(voice);
    if (it == voices.end()) return;
    ALint state = 0;
    alGetSourcei(it->second.source, AL_SOURCE_STATE, &state);
    // The state is checked because alSourcePlay resumes a paused source but starts a playing or
    // finished one from the beginning.
    if (paused && state == AL_PLAYING) alSourcePause(it->second.source);
    if (!paused && state == AL_PAUSED) alSourcePlay(it->second.source);
}

void AlAudioBackend::SetLowPass(int voice, float hertz) {
#if HEXHOLD_HAS_EFX
    auto it = voices.find(voice);
    if (it == voices.end() || efx == nullptr) return;
    VoiceIds& ids = it->second;
    if (hertz <= 0.0f) {
        // Only detached: the filter object stays with the voice for the next cutoff.
        alSourcei(ids.source, AL_DIRECT_FILTER, AL_FILTER_NULL);
        return;
    }
    if (ids.filter == 0) {
        alGetError();
        efx->genFilters(1, &ids.filter);
        if (alGetError() != AL_NO_ERROR) {
            // Back to 0, so that the next call tries again and DestroyVoice has no filter to
            // delete.
            ids.filter = 0;
            return;
        }
        efx->filteri(ids.filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    }
    efx->filterf(ids.filter, AL_LOWPASS_GAIN, 1.0f);
    // The overall gain stays at 1 and only the high end drops: 1000 hertz sets it to about 0.2.
    efx->filterf(ids.filter, AL_LOWPASS_GAINHF, GainAtReference(hertz));
    // A filter's settings are copied when it is attached: attach it again after each change.
    alSourcei(ids.source, AL_DIRECT_FILTER, static_cast<ALint>(ids.filter));
#else
    (void)voice;
    (void)hertz;
#endif
}

}  // namespace Platform
