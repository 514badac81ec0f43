/*
 * Turns a message and its category into one line and passes it to the platform log at the matching
 * level. Log, LogWarning and LogError share Format, whose empty result means that nothing is
 * written. The settings come from the single registered instance, so Awake decides whether
 * filtering and colours apply.
 */
#include "Utils/Debugger/Debugger.h"

#include <fmt/format.h>

#include "Platform/Log.h"
#include "Platform/World.h"
#include "Utils/Debugger/EnumExtentions.h"

namespace Hexhold {

Debugger* Debugger::I = nullptr;

void Debugger::Awake() {
    if (I != nullptr && I != this) {
        Platform::Destroy(gameObject());
        return;
    }
    I = this;
    Platform::DontDestroyOnLoad(gameObject());
}

void Debugger::OnDestroy() {
    if (I == this) I = nullptr;
}

std::string Debugger::Format(std::string_view message, LogsCategory category) {
    // Without an instance there are no settings, so the line goes out uncoloured and unfiltered.
    if (I == nullptr) return fmt::format("[{}] {}", ToString(category), message);
    for (const LogsCategorySetting& setting : I->logsCategorySettings.Categories()) {
        // The first entry for a category decides; later duplicates are not reached.
        if (setting.Category != category) continue;
        if (!setting.Enabled) return {};
        return fmt::format("<color={0}>[{1}] {2}</color>", EnumExtentions::ToHex(setting.Color), ToString(category),
                           message);
    }
    // A category absent from the settings is silent, like a disabled one.
    return {};
}

void Debugger::Log(std::string_view message, LogsCategory category) {
    if (std::string line = Format(message, category); !line.empty()) Platform::Log::Info(line);
}

void Debugger::LogWarning(std::string_view message, LogsCategory category) {
    if (std::string line = Format(message, category); !line.empty()) Platform::Log::Warning(line);
}

void Debugger::LogError(std::string_view message, LogsCategory category) {
    if (std::string line = Format(message, category); !line.empty()) Platform::Log::Error(line);
}

}  // namespace Hexhold
