#pragma once
#include <string>

#include "FuzzTarget.h"

namespace HexholdFuzz {

// Runs one input through a target.
inline void RunInput(const Target& target, const std::string& input) { target.run(input); }

}  // namespace HexholdFuzz
