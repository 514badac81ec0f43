#pragma once
// The fuzz targets of the readers of outside input: the store file, the save records, the designer
// assets, play scripts and the command line. Each target is a function of one input; the fuzzer
// (FuzzMain.cpp, clang's libFuzzer) and the corpus replay of every build (ReplayMain.cpp) both run
// them. A target checks what a reader promises beyond not crashing (a malformed input is answered
// by one error naming its file, a value read back is the value written) and stops the process
// with a message when that fails, so the fuzzer keeps the input as a finding.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace HexholdFuzz {

struct Target {
    std::string name;
    std::function<void(const std::string& input)> run;
};

std::vector<Target>& Targets();
const Target* FindTarget(const std::string& name);

struct Registration {
    Registration(std::string name, std::function<void(const std::string& input)> run);
};

// Set up once per process before the first input: quiet log, the shipped assets as resources.
void SetUpProcess();

// Stops the process with `message` (and the input's size) when `condition` is false.
void Check(bool condition, const std::string& message);

// Errors the game logs while a target runs.
class ErrorLog {
public:
    ErrorLog();
    ~ErrorLog();
    ErrorLog(const ErrorLog&) = delete;
    ErrorLog& operator=(const ErrorLog&) = delete;
    const std::vector<std::string>& Errors() const { return errors; }

private:
    std::vector<std::string> errors;
    int listener = 0;
};

}  // namespace HexholdFuzz

#define HEXHOLD_FUZZ_CONCAT2(a, b) a##b
#define HEXHOLD_FUZZ_CONCAT(a, b) HEXHOLD_FUZZ_CONCAT2(a, b)
// Registers a target at static initialisation: HEXHOLD_FUZZ_TARGET("store", [](const std::string& in) {...});
#define HEXHOLD_FUZZ_TARGET(name, ...) \
    static const ::HexholdFuzz::Registration HEXHOLD_FUZZ_CONCAT(fuzzRegistration, __LINE__)(name, __VA_ARGS__)
