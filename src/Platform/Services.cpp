/*
 * Fronts for the clipboard, haptics and publisher calls, each working without a backend and
 * forwarding to plugged-in functions when they are set. Haptic and publisher requests are logged
 * before they are forwarded; clipboard calls are not logged. The plugged-in functions live in
 * program-wide state, so setting one replaces it for every caller.
 */
#include "Platform/Services.h"

#include <algorithm>
#include <array>

#include "Platform/Log.h"

namespace Platform {

namespace {

struct ClipboardState {
    std::string text;
    std::function<void(const std::string&)> set;
    std::function<std::string()> get;
};

// Built on first call, so use during another file's static initialisation still finds it
// constructed. The two accessors below work the same way.
ClipboardState& clipboard() {
    static ClipboardState state;
    return state;
}

std::function<void(const std::string&)>& hapticDevice() {
    static std::function<void(const std::string&)> device;
    return device;
}

Publisher::Sdk& publisherSdk() {
    static Publisher::Sdk sdk;
    return sdk;
}

// A preset missing here never reaches the device.
constexpr std::array<const char*, 7> KnownPresets = {
    "LightImpact", "MediumImpact", "HeavyImpact", "Success", "Failure", "LevelUp", "TowerPlacement",
};

}  // namespace

void Clipboard::SetText(const std::string& text) {
    ClipboardState& c = clipboard();
    c.text = text;  // kept too, so a backend that can only write still reads back what was set
    if (c.set) c.set(text);
}

// With a reader set, the kept text is ignored; without one, this gives the last SetText, or an
// empty string before any.
std::string Clipboard::GetText() {
    const ClipboardState& c = clipboard();
    return c.get ? c.get() : c.text;
}

void Clipboard::SetBackend(std::function<void(const std::string&)> set, std::function<std::string()> get) {
    ClipboardState& c = clipboard();
    c.set = std::move(set);
    c.get = std::move(get);
}

// The match is exact, including case: "success" is not known.
bool Haptics::IsKnownPreset(const std::string& preset) {
    return std::find(KnownPresets.begin(), KnownPresets.end(), preset) != KnownPresets.end();
}

void Haptics::Play(const std::string& preset) {
    // A device given a name it does not know would either ignore it or guess; neither is wanted.
    if (!IsKnownPreset(preset)) {
        Log::Warning("Haptics: unknown preset \"" + preset + "\"");
        return;
    }
    Log::Info("Haptics: " + preset);
    if (const auto& device = hapticDevice()) device(preset);
}

void Haptics::SetDevice(std::function<void(const std::string&)> device) { hapticDevice() = std::move(device); }

std::string Publisher::ArgumentText(const Argument& argument) {
    if (const auto* number = std::get_if<std::int64_t>(&argument)) return std::to_string(*number);
    // Relies on Argument having just two alternatives; a third would make this throw.
    return std::get<std::string>(argument);
}

// Parameters keep their order: level 3 and result "win" log as {level=3, result=win}, and none as
// {}. The SDK gets the typed values, not this text.
void Publisher::TrackEvent(const std::string& name, const Parameters& parameters) {
    std::string line = "Publisher: event " + name + " {";
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (i) line += ", ";
        line += parameters[i].first + "=" + ArgumentText(parameters[i].second);
    }
    line += "}";
    Log::Info(line);
    if (const auto& forward = publisherSdk().trackEvent) forward(name, parameters);
}

void Publisher::ShowInterstitial(const std::string& placement) {
    Log::Info("Publisher: interstitial " + placement);
    if (const auto& forward = publisherSdk().showInterstitial) forward(placement);
}

void Publisher::RequestRateApp() {
    Log::Info("Publisher: rate prompt");
    if (const auto& forward = publisherSdk().requestRateApp) forward();
}

// Replaces all three functions together; any left empty in the new set is only logged.
void Publisher::SetSdk(Sdk sdk) { publisherSdk() = std::move(sdk); }

}  // namespace Platform
