#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace Platform {

class AudioClip;

// What the application needs of a video backend: the headless one does nothing, the windowed one
// owns a window and a GL context. It feeds Input with what the player does.
class VideoBackend {
public:
    virtual ~VideoBackend() = default;
    // Pumps window events; false once the window was asked to close (close button, Escape).
    virtual bool PollEvents() = 0;
    // Draws the frame and shows it.
    virtual void Present() = 0;
    // Writes the last presented frame as a PNG; false when not possible.
    virtual bool SaveScreenshot(const std::string& path) = 0;
    virtual bool IsHeadless() const = 0;
    // Seconds from a fixed point, for the window clock (the headless clock ignores it).
    virtual double Now() const = 0;
    // Runs `frame` until it returns false. A window paces the frames to Time::targetFrameRate on
    // top of the swap interval. A browser page cannot loop: it runs the frames on its animation
    // frames and this never returns (what lives on the caller's stack stays alive).
    virtual void RunFrames(const std::function<bool()>& frame);
};

// One start of a clip on a voice, as the audio sources ask for it.
struct AudioPlay {
    const AudioClip* clip = nullptr;
    // The source's object, which names what plays ("Sound_Click_click"); valid during the call.
    std::string_view sourceName;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    float delay = 0.0f;  // the real time the source waited before this start
};

// What the engine needs of an audio device: voices that each play one clip at a time, with a
// volume, a pitch and an optional low-pass filter. A device that does not open means silence:
// every call is then accepted and does nothing.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual bool HasDevice() const = 0;
    // A new voice, numbered from 1; 0 when the device has no voice to give.
    virtual int CreateVoice() { return 0; }
    virtual void DestroyVoice(int /*voice*/) {}
    // Starts the clip from its beginning, at once.
    virtual void Play(int /*voice*/, const AudioPlay& /*play*/) {}
    virtual void Stop(int /*voice*/) {}
    virtual void SetPaused(int /*voice*/, bool /*paused*/) {}
    // Frequencies above `hertz` are cut; 0 takes the filter off.
    virtual void SetLowPass(int /*voice*/, float /*hertz*/) {}
};

}  // namespace Platform
