#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Platform {

// The system clipboard; in memory headless (and when the window offers none).
class Clipboard {
public:
    static void SetText(const std::string& text);
    static std::string GetText();
    // The windowed backend plugs the system clipboard in here; empty functions fall back to memory.
    static void SetBackend(std::function<void(const std::string&)> set, std::function<std::string()> get);
};

// Named haptic presets ("LightImpact", "MediumImpact", "HeavyImpact", "Success", "Failure",
// "LevelUp", "TowerPlacement"). Each request is logged ("Haptics: <preset>") and passed to the
// device if one is plugged in; an unknown name is logged as a warning and goes no further.
class Haptics {
public:
    static void Play(const std::string& preset);
    static void SetDevice(std::function<void(const std::string&)> device);
    static bool IsKnownPreset(const std::string& preset);
};

// The publisher's services: analytics events, interstitials by placement, the rate prompt.
// Each request is logged ("Publisher: event <name> {k=v, ...}", "Publisher: interstitial <placement>",
// "Publisher: rate prompt") and passed to the SDK's functions that are set. An event's arguments
// are named whole numbers (levels, waves, scores, amounts) or texts.
class Publisher {
public:
    using Argument = std::variant<std::int64_t, std::string>;
    using Parameters = std::vector<std::pair<std::string, Argument>>;
    static std::string ArgumentText(const Argument& argument);
    struct Sdk {
        std::function<void(const std::string&, const Parameters&)> trackEvent;
        std::function<void(const std::string&)> showInterstitial;
        std::function<void()> requestRateApp;
    };
    static void TrackEvent(const std::string& name, const Parameters& parameters = {});
    static void ShowInterstitial(const std::string& placement);
    static void RequestRateApp();
    static void SetSdk(Sdk sdk);
};

}  // namespace Platform
