// The game's command line: the input is the arguments after the program's name, separated by
// NUL bytes. The executable's own source is compiled in, so its option reader is the one fuzzed.
#include <string>
#include <vector>

#include "FuzzTarget.h"

#define main HexholdMain
#include "../../apps/hexhold/main.cpp"
#undef main

namespace {

void RunCommandLine(const std::string& input) {
    std::vector<std::string> args{"hexhold"};
    size_t start = 0;
    while (start <= input.size()) {
        const size_t end = std::min(input.find('\0', start), input.size());
        args.push_back(input.substr(start, end - start));
        start = end + 1;
    }
    for (const std::string& arg : args)
        if (arg == "--help" || arg == "-h") return;  // prints the usage and exits, as it should
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    CommandLine commandLine;
    (void)Parse(static_cast<int>(args.size()), argv.data(), commandLine);
}

}  // namespace

HEXHOLD_FUZZ_TARGET("command_line", RunCommandLine);
