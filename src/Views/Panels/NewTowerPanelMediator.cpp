/*
 * Passes the tower kind from the scene's data to the view, or a placeholder kind if there is none.
 */
#include "Views/Panels/NewTowerPanelMediator.h"

#include "Platform/Log.h"

namespace Hexhold {

void NewTowerPanelMediator::Init(const std::any& sceneData) {
    BasePanelMediator::Init(sceneData);
    if (view == nullptr) return;
    // The pointer form of any_cast returns null on empty or differently typed data instead of
    // throwing.
    if (const TowerType* towerType = std::any_cast<TowerType>(&sceneData)) {
        view->SetUp(*towerType);
        return;
    }
    Platform::Log::Error("NewTowerPanel: the scene was loaded without a TowerType; the panel shows no tower");
    view->SetUp(TowerType::BaseNOTUSETHIS);
}

}  // namespace Hexhold
