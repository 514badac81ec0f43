#pragma once
#include <string>

namespace Platform {

// Numbers typed by a person (the command line, play scripts). The whole text must be the number:
// "3x", "", "nan" and "inf" are refused, as are values the target type cannot hold.
bool ParseFiniteFloat(const std::string& text, float& out);
bool ParseInt(const std::string& text, int& out);  // decimal, no fraction
bool ParseInt64(const std::string& text, long long& out);

}  // namespace Platform
