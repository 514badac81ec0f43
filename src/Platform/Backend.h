#pragma once
#include <functional>
#include <string>

namespace Platform {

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

// What the application needs of an audio backend. A device that does not open means silence.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual bool HasDevice() const = 0;
};

}  // namespace Platform
