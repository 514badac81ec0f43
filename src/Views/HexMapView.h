#pragma once
#include "Platform/Framework/View.h"
#include "Platform/Math.h"

namespace Hexhold {

// The map object's root view. It owns the lattice every cell sits on: flat-topped cells in columns
// along +x, rows along +z, odd columns shifted half a row towards +z.
class HexMapView : public Platform::Framework::View {
public:
    static constexpr float HEX_INTERVAL_X = 0.9f;
    static constexpr float HEX_INTERVAL_Y = 1.0f;
    static constexpr float HEX_SHIFT = 0.5f;

    // (column, row) of the lattice point nearest to a world position. Single precision, halves to
    // the even integer; the row is not divided by HEX_INTERVAL_Y (which is 1).
    static Platform::Vector2Int WorldToCoordinates(const Platform::Vector3& worldPosition);
    // The lattice point of a coordinate pair, at height 0.
    static Platform::Vector3 CoordinatesToWorld(int column, int row);

    // Negative columns count too: -1, -3, … are odd.
    static constexpr bool IsOddColumn(int column) { return (column & 1) != 0; }
};

}  // namespace Hexhold
