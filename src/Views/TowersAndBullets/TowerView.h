#pragma once
#include "Platform/Framework/View.h"
#include "ScriptableObjects/TowerInfo.h"

namespace Hexhold {

class FieldHex;

// A tower standing on one map cell, as the map sees it: the cell it stands on and how far it
// reaches in cell steps.
class TowerView : public Platform::Framework::View {
public:
    // The cell the tower stands on, given by its builder.
    FieldHex* fieldHex = nullptr;
    // Current statistics.
    Hexhold::TowerInfo towerInfo;

    // Reach in cell steps.
    int Range() const { return towerInfo.Range; }
};

}  // namespace Hexhold
