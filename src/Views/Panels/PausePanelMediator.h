#pragma once
#include "Views/Panels/BasePanelMediator.h"
#include "Views/Panels/PausePanelView.h"

namespace Hexhold {

// Adds nothing to the base panel mediator.
class PausePanelMediator : public BasePanelMediatorOf<PausePanelView> {};

}  // namespace Hexhold
