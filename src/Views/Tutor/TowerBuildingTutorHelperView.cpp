/*
 * Sets up a building lesson on the field once, at start: ready towers first, then the forced cell.
 */
#include "Views/Tutor/TowerBuildingTutorHelperView.h"

#include "Managers/HexManager.h"
#include "Managers/TowersManager.h"
#include "Platform/GameObject.h"
#include "Platform/Log.h"

namespace Hexhold {

void TowerBuildingTutorHelperView::Start() {
    // Inject asks for both managers together, so this one check stands for `towersManager` too.
    if (hexManager == nullptr) {
        Platform::Log::Error("TowerBuildingTutorHelperView: no towers can be placed without the game's context");
        return;
    }
    for (FieldHex* hex : {firstBuildedTowerHex, secondBuildedTowerHex}) {
        if (hex == nullptr) {
            Platform::Log::Warning("TowerBuildingTutorHelperView on " + gameObject()->name +
                                   ": a cell for a ready-built tower is not set");
            // Only the unset cell is skipped; the other still gets its tower.
            continue;
        }
        towersManager->SpawnTower(hex, TowerType::MachineGun, true);
    }
    hexManager->TutorsForcedHexToBuild = towerHexToBuildTower;
}

}  // namespace Hexhold
