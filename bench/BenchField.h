#pragma once
// A square benchmark field as a map template text: the base at the foot of the middle column and
// one barrack per listed column along the top edge; each cell's kind and state come from the caller.
#include <functional>
#include <string>
#include <vector>

inline std::string BenchFieldMapText(int side, const std::vector<int>& barrackColumns,
                                     const std::function<std::string(int, int)>& kindAt,
                                     const std::function<std::string(int, int)>& stateAt) {
    std::string cells;
    for (int c = 0; c < side; ++c)
        for (int r = 0; r < side; ++r) {
            std::string kind = kindAt(c, r);
            if (r == side - 1)
                for (int b : barrackColumns)
                    if (c == b) kind = "EnemyHex";
            if (!cells.empty()) cells += ",";
            cells += "{\"col\":" + std::to_string(c) + ",\"row\":" + std::to_string(r) + ",\"kind\":\"" + kind +
                     "\",\"state\":\"" + stateAt(c, r) + "\"}";
        }
    std::string barracks;
    for (int b : barrackColumns) {
        if (!barracks.empty()) barracks += ",";
        barracks += "{\"col\":" + std::to_string(b) + ",\"row\":" + std::to_string(side - 1) +
                    ",\"barrack_type\":\"EnemyBarack\",\"wave_script\":\"Waves/EnemyBarack\"}";
    }
    return "{\"cells\":[" + cells + "],\"base\":{\"col\":" + std::to_string(side / 2) + ",\"row\":0},\"barracks\":[" +
           barracks + "]}";
}
