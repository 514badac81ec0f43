#include "Views/Panels/NewGridLayoutGroup.h"

#include <algorithm>
#include <vector>

namespace Hexhold {

void NewGridLayoutGroup::SetLayout() {
    const std::vector<Platform::RectTransform*> children = LayoutChildren();
    const int count = static_cast<int>(children.size());
    if (count == 0) return;
    int cellsX = 1;
    int cellsY = 1;
    ComputeCells(cellsX, cellsY);
    const int perLine = std::max(1, CellsPerLine(cellsX, cellsY));
    const int inLastLine = count % perLine == 0 ? perLine : count % perLine;

    const Platform::Vector2 fullStart = StartOffset(cellsX, cellsY);
    // The last line is measured by its own cells along the start axis; the other axis is the grid's.
    const Platform::Vector2 lastStart =
        startAxis == Axis::Horizontal ? StartOffset(inLastLine, cellsY) : StartOffset(cellsX, inLastLine);
    for (int i = 0; i < count; ++i)
        PlaceChild(children[i], i, cellsX, cellsY, i < count - inLastLine ? fullStart : lastStart);
}

}  // namespace Hexhold
