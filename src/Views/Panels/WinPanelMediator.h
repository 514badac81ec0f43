#pragma once
#include "Views/Panels/BasePanelMediator.h"
#include "Views/Panels/WinPanelView.h"

namespace Hexhold {

// Adds nothing to the base panel mediator.
class WinPanelMediator : public BasePanelMediatorOf<WinPanelView> {};

}  // namespace Hexhold
