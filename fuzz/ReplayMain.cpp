// Replays corpus files through the fuzz targets without the fuzzer, in every build: the seeds and
// every input a fuzzer run found must pass.
//   fuzz_replay --list
//   fuzz_replay TARGET FILE_OR_DIRECTORY...
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "RunInput.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--list") {
        for (const auto& t : HexholdFuzz::Targets()) std::printf("%s\n", t.name.c_str());
        return 0;
    }
    // A target without any path is refused like an unknown name: both leave target null and end in
    // the usage text with exit code 2.
    const HexholdFuzz::Target* target = argc >= 3 ? HexholdFuzz::FindTarget(argv[1]) : nullptr;
    if (target == nullptr) {
        std::fprintf(stderr, "usage: fuzz_replay --list | TARGET FILE_OR_DIRECTORY...\n");
        return 2;
    }
    HexholdFuzz::SetUpProcess();
    std::vector<fs::path> files;
    for (int i = 2; i < argc; ++i) {
        const fs::path path = argv[i];
        if (fs::is_directory(path)) {
            // Subdirectories are not entered; only the regular files directly inside count.
            for (const auto& entry : fs::directory_iterator(path))
                if (entry.is_regular_file()) files.push_back(entry.path());
        } else if (fs::is_regular_file(path)) {
            files.push_back(path);
        } else {
            // Paths are all gathered before the first input runs, so one bad argument ends the
            // program with nothing replayed.
            std::fprintf(stderr, "fuzz_replay: %s: no such file or directory\n", argv[i]);
            return 2;
        }
    }
    // Directory iteration has no specified order; sorting makes each replay run the inputs in the
    // same sequence.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // Nothing is returned: a failed Check aborts here, so the count below is printed only
        // after every file passed.
        HexholdFuzz::RunInput(*target, text.str());
    }
    std::printf("%s: %zu inputs replayed\n", target->name.c_str(), files.size());
    return 0;
}
