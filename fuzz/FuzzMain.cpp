// The libFuzzer entry of the fuzz targets. Every target is in this one program; the name it is
// started under (fuzz_<target>, a link the build makes) picks the target, so that libFuzzer's
// own restarts of the program (-fork, -jobs) keep it.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "FuzzTarget.h"
#include "RunInput.h"

namespace {
const HexholdFuzz::Target* target = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    std::string name = *argc > 0 ? (*argv)[0] : "";
    name = name.substr(name.find_last_of('/') + 1);
    const std::string prefix = "fuzz_";
    if (name.rfind(prefix, 0) == 0) target = HexholdFuzz::FindTarget(name.substr(prefix.size()));
    if (target == nullptr) {
        std::fprintf(stderr, "%s: start this program as fuzz_<target>; the targets are:\n", name.c_str());
        for (const auto& t : HexholdFuzz::Targets()) std::fprintf(stderr, "  %s\n", t.name.c_str());
        std::exit(2);
    }
    HexholdFuzz::SetUpProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    HexholdFuzz::RunInput(*target, std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
