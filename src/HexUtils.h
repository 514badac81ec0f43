#pragma once
#include <cstdint>

#include "Platform/Math.h"

namespace Hexhold {

class FieldHex;

// A free-standing cube-coordinate utility on a lattice of cell size HexSize. It is not the lattice
// of the level's cells (that is HexMapView's); the map logic uses HexManager's step distance.
class HexUtils {
public:
    struct HexCubeCoord {
        int32_t x;
        int32_t y;
        int32_t z;
        constexpr HexCubeCoord(int32_t x, int32_t y, int32_t z) : x(x), y(y), z(z) {}

        static int Distance(const HexCubeCoord& a, const HexCubeCoord& b);
        static bool IsEqual(const HexCubeCoord& a, const HexCubeCoord& b);
    };

    static constexpr float HexStepX = 0.9f;
    static constexpr float HexSize = 0.9f;

    static int GetHexDistance(const Platform::Vector3& fromWorldPos, const Platform::Vector3& toWorldPos);
    // The same on the two cells' world positions.
    static int GetHexDistance(const FieldHex* from, const FieldHex* to);
    // Directions 0 to 5; any other throws std::out_of_range("Invalid direction").
    static HexCubeCoord GetNeighbor(const HexCubeCoord& current, int direction);

private:
    static HexCubeCoord PositionToCube(const Platform::Vector3& pos);
    static Platform::Vector2Int RoundAxial(float q, float r);
    static HexCubeCoord AxialToCube(const Platform::Vector2Int& axial);
};

}  // namespace Hexhold
