#pragma once
// The windowed backends behind the engine's backend interfaces. Only the application and tools that
// link hexhold_gl include this header; game code never does.
#include <memory>
#include <string>

#include "Platform/Backend.h"

namespace Platform {

// A window of `width`×`height` (portrait 540×960 is the default look) with an OpenGL 3.3 core
// context, or nullptr with the reason in `error` when there is no display or no such context.
// A window of `width` x `height` pixels; 0 x 0 opens the largest portrait window the screen holds.
std::unique_ptr<VideoBackend> CreateGlVideoBackend(int width = 0, int height = 0, std::string* error = nullptr);

// The default sound device; never fails (without a device the game is silent).
std::unique_ptr<AudioBackend> CreateAlAudioBackend();

}  // namespace Platform
