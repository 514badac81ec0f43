#pragma once
// A square benchmark field: the base at the foot of the middle column and one barrack per listed
// column along the top edge; each cell's kind and state come from the caller.
#include <functional>
#include <string>
#include <vector>

#include "InlineMap.h"

inline std::string BenchField(int side, const std::vector<int>& barrackColumns,
                              const std::function<std::string(int, int)>& kindAt,
                              const std::function<std::string(int, int)>& stateAt) {
    HexholdTesting::InlineMap map = HexholdTesting::InlineMap::Rectangle(side, side).Base(side / 2, 0);
    map.EachCell(kindAt, stateAt);
    for (int b : barrackColumns)
        map.Cell(b, side - 1, "EnemyHex").Barrack(b, side - 1, "EnemyBarack", "Waves/EnemyBarack");
    return map.Text();
}
