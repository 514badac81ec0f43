#pragma once
#include <any>

#include "Views/Panels/BasePanelMediator.h"
#include "Views/Panels/NewTowerPanelView.h"

namespace Hexhold {

// Hands the tower kind the lobby loaded the panel with to the view.
class NewTowerPanelMediator : public BasePanelMediatorOf<NewTowerPanelView> {
public:
    void Init(const std::any& sceneData) override;
};

}  // namespace Hexhold
