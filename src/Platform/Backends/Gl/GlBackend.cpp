/*
 * Keeps the concrete window and sound classes behind factory functions, so callers see only the
 * backend interfaces and own the result.
 */
#include "Platform/Backends/Gl/GlBackend.h"

#include "Platform/Backends/Gl/AlAudioBackend.h"
#include "Platform/Backends/Gl/GlVideoBackend.h"

namespace Platform {

std::unique_ptr<VideoBackend> CreateGlVideoBackend(int width, int height, std::string* error) {
    return GlVideoBackend::Create(width, height, error);
}

std::unique_ptr<AudioBackend> CreateAlAudioBackend() { return std::make_unique<AlAudioBackend>(); }

}  // namespace Platform
