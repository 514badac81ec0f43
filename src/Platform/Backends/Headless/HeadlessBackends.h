#pragma once
#include "Platform/Backend.h"

namespace Platform {

// No window: frames are stepped on the fixed clock and nothing is drawn.
class HeadlessVideoBackend final : public VideoBackend {
public:
    bool PollEvents() override { return true; }
    void Present() override {}
    bool SaveScreenshot(const std::string&) override { return false; }
    bool IsHeadless() const override { return true; }
    double Now() const override { return 0.0; }
};

// No sound device: every sound is silent.
class NullAudioBackend final : public AudioBackend {
public:
    bool HasDevice() const override { return false; }
};

}  // namespace Platform
