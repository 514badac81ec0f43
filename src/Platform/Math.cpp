/*
 * Converts colours to and from hex text, and rotations to and from Euler angles in degrees. The
 * two rotation functions share one composition order, so a change to the order in one must be
 * matched in the other.
 */
#include "Platform/Math.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace Platform {

std::string Color::ToHex() const {
    const auto channel = [](float v) { return std::clamp(static_cast<int>(std::lround(v * 255.0f)), 0, 255); };
    // Exactly '#', six digits and the terminator. A channel of 0.5 gives 127.5, rounded to 128 and
    // printed as 80.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", channel(r), channel(g), channel(b));
    return text;
}

bool Color::TryParseHex(const char* text, Color& out) {
    if (text == nullptr || text[0] != '#') return false;
    const size_t len = std::strlen(text + 1);
    if (len != 6 && len != 8) return false;
    // Alpha stays at 255, fully opaque, when only six digits are given.
    unsigned channels[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < len / 2; ++i) {
        unsigned value = 0;
        for (size_t k = 0; k < 2; ++k) {
            const char c = text[1 + i * 2 + k];
            if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
            value = value * 16 + static_cast<unsigned>(std::isdigit(static_cast<unsigned char>(c))
                                                           ? c - '0'
                                                           : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10);
        }
        channels[i] = value;
    }
    out = Color(channels[0] / 255.0f, channels[1] / 255.0f, channels[2] / 255.0f, channels[3] / 255.0f);
    return true;
}

Quaternion EulerDegrees(const Vector3& euler) {
    const Vector3 r = glm::radians(euler);
    // Engine convention: rotate about z, then x, then y.
    const Quaternion qx = glm::angleAxis(r.x, Vector3(1, 0, 0));
    const Quaternion qy = glm::angleAxis(r.y, Vector3(0, 1, 0));
    const Quaternion qz = glm::angleAxis(r.z, Vector3(0, 0, 1));
    // The rightmost factor acts on a vector first, hence z, x, y.
    return qy * qx * qz;
}

Vector3 ToEulerDegrees(const Quaternion& q) {
    // Inverse of EulerDegrees for the y-x-z composition.
    const Matrix4 m = glm::toMat4(q);
    float x, y, z;
    const float sx = -m[2][1];
    x = std::asin(glm::clamp(sx, -1.0f, 1.0f));
    // Near x = ±90° the y and z turns share an axis and can't be told apart, so z is set to 0 and
    // y carries the combined turn.
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    Vector3 deg = glm::degrees(Vector3(x, y, z));
    // Negative angles move up a full turn: -90 becomes 270.
    for (int i = 0; i < 3; ++i)
        if (deg[i] < 0.0f) deg[i] += 360.0f;
    return deg;
}

}  // namespace Platform
