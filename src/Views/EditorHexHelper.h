#pragma once
#include <vector>

namespace Hexhold {

class FieldHex;

// A level designer's helper that needs no baked grid: it finds neighbours by world position.
class EditorHexHelper {
public:
    // Neighbour steps from startHex to targetHex (0 for the same cell, -1 when not connected), where
    // a cell's neighbour in each of the six lattice directions is the first cell of allHexes
    // standing exactly there.
    static int GetHexDistanceToBase(FieldHex* startHex, FieldHex* targetHex, const std::vector<FieldHex*>& allHexes);
};

}  // namespace Hexhold
