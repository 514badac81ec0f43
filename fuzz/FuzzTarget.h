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

// Inputs that hit faults being mended elsewhere (noted in fuzz/README.md): the targets skip them
// instead of reporting them again and again. Each returns true for such an input.
namespace Known {
// JSON nested deeper than any format needs: dumping such a value into a message overflows the
// stack. (A number beyond a double's range is let pass by RunInput.)
bool DeepNesting(const std::string& input);
// A JSON number beyond a float's range (1e39) read into a float member: it becomes infinite
// unchecked, and is written back as null.
bool FloatOutOfRange(const std::string& input);
// A play script's "quit CODE" with a code no exit status holds (1e10, nan): converted to int unchecked.
bool QuitCodeOutOfRange(const std::string& script);
}  // namespace Known

}  // namespace HexholdFuzz

#define HEXHOLD_FUZZ_CONCAT2(a, b) a##b
#define HEXHOLD_FUZZ_CONCAT(a, b) HEXHOLD_FUZZ_CONCAT2(a, b)
// Registers a target at static initialisation: HEXHOLD_FUZZ_TARGET("store", [](const std::string& in) {...});
#define HEXHOLD_FUZZ_TARGET(name, ...) \
    static const ::HexholdFuzz::Registration HEXHOLD_FUZZ_CONCAT(fuzzRegistration, __LINE__)(name, __VA_ARGS__)
