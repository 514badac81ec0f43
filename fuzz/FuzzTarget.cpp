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

// Calls `visit(i)` for each character of a JSON text that is not inside a string; `visit` returns
// true to stop, and may move `i` past what it has read.
template <class Visit>
bool AnyOutsideStrings(const std::string& input, Visit visit) {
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
        } else if (visit(i)) {
            return true;
        }
    }
    return false;
}

bool DeepNesting(const std::string& input) {
    constexpr int Deepest = 200;
    int depth = 0;
    return AnyOutsideStrings(input, [&](size_t& i) {
        if (input[i] == '[' || input[i] == '{') return ++depth > Deepest;
        if (input[i] == ']' || input[i] == '}') --depth;
        return false;
    });
}

bool FloatOutOfRange(const std::string& input) {
    return AnyOutsideStrings(input, [&](size_t& i) {
        if (input[i] != '-' && (input[i] < '0' || input[i] > '9')) return false;
        size_t end = i;
        while (end < input.size() && std::strchr("0123456789+-.eE", input[end]) != nullptr) ++end;
        const double value = std::strtod(input.substr(i, end - i).c_str(), nullptr);
        i = end - 1;
        return std::fabs(value) > std::numeric_limits<float>::max();
    });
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
