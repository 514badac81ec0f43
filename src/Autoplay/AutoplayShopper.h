#pragma once
#include <string>

namespace Platform::Framework {
class Context;
}

namespace Hexhold {

// What the autoplay player buys in the lobby before each level, by one rule: while anything is
// affordable, the opened tower kind with the lowest upgrade level whose next level it can pay for
// (the build panel's order breaks ties), then the base. So each win's parts go into the kind they
// came for, and gems left over go into the base once its parts are there.
struct AutoplayShopper {
    struct Purchase {
        bool Any = false;
        bool Base = false;
        std::string Button;  // the button that buys it
    };
    static Purchase Next(Platform::Framework::Context& context);
};

}  // namespace Hexhold
