#pragma once
// The windowed backends behind the engine's backend interfaces. Only the application and tools that
// link hexhold_gl include this header; game code never does.
#include <memory>
#include <string>

#include "Platform/Backend.h"

namespace Platform {

// A window of `width`×`height` (portrait 540×960 is the default look) with an OpenGL 3.3 core
// context, or nullptr with the reason in `error` when there is no display or no such context.
std::unique_ptr<VideoBackend> CreateGlVideoBackend(int width = 540, int height = 960, std::string* error = nullptr);

// The default sound device; never fails (without a device the game is silent).
std::unique_ptr<AudioBackend> CreateAlAudioBackend();

}  // namespace Platform
