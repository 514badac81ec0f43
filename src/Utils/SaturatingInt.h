#pragma once
#include <cstdint>
#include <limits>

namespace Hexhold {

// Currencies, parts and level numbers are ints that a long play (or a tampered save) may push to
// the limit; adding past it stops there instead of wrapping to a negative amount.
inline int SaturatingAdd(int value, int64_t change) {
    const int64_t sum = static_cast<int64_t>(value) + change;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

}  // namespace Hexhold
