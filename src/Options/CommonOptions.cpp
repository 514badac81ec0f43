/*
 * Looks up tower visuals by a linear scan and binds the bundle itself into the context.
 */
#include "Options/CommonOptions.h"

namespace Hexhold {

const TowerVisualInfo* CommonOptions::GetTowerVisulaInfo(Hexhold::TowerType towerType) const {
    for (const TowerVisualInfo& info : towerTypeAndSprite)
        if (info.TowerType == towerType) return &info;
    // Callers must handle null for a kind without an entry.
    return nullptr;
}

bool CommonOptions::OnBinding(Platform::Framework::Context& injectionBinder) {
    injectionBinder.BindInstance<CommonOptions>(this);
    return true;
}

}  // namespace Hexhold
