/*
 * Measures distances between world positions in hex steps. A position is turned into fractional
 * axial coordinates, rounded to the nearest cell and widened to cube form, where the distance is a
 * simple maximum. Cube coordinates must add up to zero throughout.
 */
#include "HexUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "Platform/Transform.h"
#include "Views/FieldHex.h"

namespace Hexhold {

int HexUtils::HexCubeCoord::Distance(const HexCubeCoord& a, const HexCubeCoord& b) {
    // From (0, 0, 0) to (2, -1, -1) the differences are 2, 1 and 1, so the distance is 2.
    return std::max({std::abs(a.x - b.x), std::abs(a.y - b.y), std::abs(a.z - b.z)});
}

bool HexUtils::HexCubeCoord::IsEqual(const HexCubeCoord& a, const HexCubeCoord& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

int HexUtils::GetHexDistance(const Platform::Vector3& fromWorldPos, const Platform::Vector3& toWorldPos) {
    return HexCubeCoord::Distance(PositionToCube(fromWorldPos), PositionToCube(toWorldPos));
}

int HexUtils::GetHexDistance(const FieldHex* from, const FieldHex* to) {
    return GetHexDistance(from->transform()->position(), to->transform()->position());
}

HexUtils::HexCubeCoord HexUtils::GetNeighbor(const HexCubeCoord& current, int direction) {
    // Each delta adds up to zero, which keeps the neighbour valid; directions three apart are
    // opposites.
    static constexpr HexCubeCoord deltas[6] = {
        {1, -1, 0}, {1, 0, -1}, {0, 1, -1}, {-1, 1, 0}, {-1, 0, 1}, {0, -1, 1},
    };
    if (direction < 0 || direction >= 6) throw std::out_of_range("Invalid direction");
    const HexCubeCoord& d = deltas[direction];
    return {current.x + d.x, current.y + d.y, current.z + d.z};
}

HexUtils::HexCubeCoord HexUtils::PositionToCube(const Platform::Vector3& pos) {
    const float q = (pos.x * 0.6666667f) / HexSize;
    const float r = (pos.z * 0.57735026f + pos.x * -0.33333334f) / HexSize;
    return AxialToCube(RoundAxial(q, r));
}

// Rounds all three coordinates, then recomputes the one that moved farthest so that they add up to
// zero again. For q 0.45 and r 0.4, s is -0.85 and the rounded values are 0, 0 and -1; q moved
// most and becomes 1. If s moved most, q and r stay as they are.
Platform::Vector2Int HexUtils::RoundAxial(float q, float r) {
    const float s = -q - r;
    // nearbyint follows the default rounding mode, which rounds halves to the even neighbour.
    int roundedQ = static_cast<int>(std::nearbyint(q));
    const int roundedS = static_cast<int>(std::nearbyint(s));
    int roundedR = static_cast<int>(std::nearbyint(r));
    const float dq = std::fabs(static_cast<float>(roundedQ) - q);
    const float ds = std::fabs(static_cast<float>(roundedS) - s);
    const float dr = std::fabs(static_cast<float>(roundedR) - r);
    if (dq > ds && dq > dr)
        roundedQ = -roundedS - roundedR;
    else if (!(ds > dr))  // a tie between ds and dr recomputes r
        roundedR = -roundedQ - roundedS;
    return {roundedQ, roundedR};
}

HexUtils::HexCubeCoord HexUtils::AxialToCube(const Platform::Vector2Int& axial) {
    // The axial y becomes the cube z, and the cube y is derived.
    return {axial.x, -axial.x - axial.y, axial.y};
}

}  // namespace Hexhold
