/*
 * Parses whole strings through strtod and strtoll, writing the output only on success, so a
 * caller's default survives a refused text.
 */
#include "Platform/NumberText.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace Platform {

namespace {
// strtod and strtoll skip leading blanks; a word of a script or an argument has none.
bool StartsWithNumber(const std::string& text) {
    return !text.empty() && !std::isspace(static_cast<unsigned char>(text[0]));
}
}  // namespace

bool ParseFiniteFloat(const std::string& text, float& out) {
    if (!StartsWithNumber(text)) return false;
    // The C library never clears errno, so an ERANGE left by an earlier call would refuse a good
    // number.
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // Stopping short of the end means trailing characters or an embedded null. The range is tested
    // while still a double, before the narrowing cast.
    if (end != text.c_str() + text.size() || errno == ERANGE || !std::isfinite(value) ||
        std::fabs(value) > std::numeric_limits<float>::max())
        return false;
    out = static_cast<float>(value);
    return true;
}

bool ParseInt64(const std::string& text, long long& out) {
    if (!StartsWithNumber(text)) return false;
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (end != text.c_str() + text.size() || errno == ERANGE) return false;
    out = value;
    return true;
}

bool ParseInt(const std::string& text, int& out) {
    long long value = 0;
    // With a 32-bit int, 3000000000 parses as long long but is refused here.
    if (!ParseInt64(text, value) || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return false;
    out = static_cast<int>(value);
    return true;
}

}  // namespace Platform
