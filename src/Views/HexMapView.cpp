#include "Views/HexMapView.h"

#include <cmath>

namespace Hexhold {

Platform::Vector2Int HexMapView::WorldToCoordinates(const Platform::Vector3& worldPosition) {
    // nearbyint follows the default rounding mode, which rounds halves to the even neighbour.
    const int column = static_cast<int>(std::nearbyint(worldPosition.x / HEX_INTERVAL_X));
    const float shift = IsOddColumn(column) ? HEX_SHIFT : 0.0f;
    const int row = static_cast<int>(std::nearbyint(worldPosition.z - shift));
    return {column, row};
}

Platform::Vector3 HexMapView::CoordinatesToWorld(int column, int row) {
    const float shift = IsOddColumn(column) ? HEX_SHIFT : 0.0f;
    return {static_cast<float>(column) * HEX_INTERVAL_X, 0.0f, static_cast<float>(row) + shift};
}

}  // namespace Hexhold
