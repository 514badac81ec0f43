/*
 * Keeps the process-wide list of targets, which registrations fill and lookups search by name, and
 * gives targets a way to stop the process and to collect logged errors.
 */
#include "FuzzTarget.h"

#include <cstdio>
#include <cstdlib>

#include "Platform/Log.h"

namespace HexholdFuzz {

std::vector<Target>& Targets() {
    // Built on the first call, so registrations in different source files work in whatever order
    // their static initialisers run.
    static std::vector<Target> targets;
    return targets;
}

const Target* FindTarget(const std::string& name) {
    for (const Target& target : Targets())
        if (target.name == name) return &target;
    return nullptr;
}

Registration::Registration(std::string name, std::function<void(const std::string&)> run) {
    Targets().push_back({std::move(name), std::move(run)});
}

void SetUpProcess() { Platform::Log::SetEcho(false); }

void Check(bool condition, const std::string& message) {
    if (condition) return;
    std::fprintf(stderr, "FUZZ CHECK FAILED: %s\n", message.c_str());
    std::fflush(stderr);
    std::abort();
}

ErrorLog::ErrorLog() {
    listener =
        Platform::Log::AddListener([this](const std::string& message, const std::string&, Platform::LogType type) {
            if (type == Platform::LogType::Error) errors.push_back(message);
        });
}

// The listener captured this, so it has to go before errors is destroyed.
ErrorLog::~ErrorLog() { Platform::Log::RemoveListener(listener); }

}  // namespace HexholdFuzz
