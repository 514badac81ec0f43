#include "FuzzTarget.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <cstdlib>

#include "Platform/PlayScript/PlayScript.h"
#include "Platform/Log.h"

namespace HexholdFuzz {

std::vector<Target>& Targets() {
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
    listener = Platform::Log::AddListener([this](const std::string& message, const std::string&, Platform::LogType type) {
        if (type == Platform::LogType::Error) errors.push_back(message);
    });
}

ErrorLog::~ErrorLog() { Platform::Log::RemoveListener(listener); }

namespace Known {

bool DeepNesting(const std::string& input) {
    constexpr int Deepest = 200;
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < input.size(); ++i) {
        const char c = input[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > Deepest) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

bool FloatOutOfRange(const std::string& input) {
    bool inString = false;
    for (size_t i = 0; i < input.size(); ++i) {
        const char c = input[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            size_t end = i;
            while (end < input.size() && std::strchr("0123456789+-.eE", input[end]) != nullptr) ++end;
            const double value = std::strtod(input.substr(i, end - i).c_str(), nullptr);
            if (std::fabs(value) > std::numeric_limits<float>::max()) return true;
            i = end - 1;
        }
    }
    return false;
}

bool QuitCodeOutOfRange(const std::string& script) {
    size_t start = 0;
    while (start < script.size()) {
        const size_t end = std::min(script.find('\n', start), script.size());
        std::string error;
        const auto words = Platform::SplitScriptLine(script.substr(start, end - start), error);
        start = end + 1;
        if (words.size() < 2 || words[0] != "quit") continue;
        char* parsed = nullptr;
        const double code = std::strtod(words[1].c_str(), &parsed);
        if (!(code > -2147483648.0 && code < 2147483648.0)) return true;
    }
    return false;
}

}  // namespace Known

}  // namespace HexholdFuzz
