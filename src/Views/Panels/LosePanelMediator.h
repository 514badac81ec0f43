#pragma once
#include "Views/Panels/BasePanelMediator.h"
#include "Views/Panels/LosePanelView.h"

namespace Hexhold {

// Adds nothing to the base panel mediator.
class LosePanelMediator : public BasePanelMediatorOf<LosePanelView> {};

}  // namespace Hexhold
