#pragma once
#include <vector>

#include "Platform/Framework/View.h"

namespace Hexhold {

class FieldHex;

// An enemy structure standing on a map cell, with its current path to the player's base.
class EnemyBarracksView : public Platform::Framework::View {
public:
    // From the barrack's cell (first) to the base (last); empty when the base cannot be reached.
    std::vector<FieldHex*> PathToPlayerBase;

    // The cell the barrack stands on: the cell above it in the scene hierarchy.
    FieldHex* GetFieldHex() const { return fieldHex; }

protected:
    FieldHex* fieldHex = nullptr;
};

}  // namespace Hexhold
