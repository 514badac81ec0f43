#pragma once
#include "Views/Panels/BasePanelMediator.h"
#include "Views/Panels/LobbyPanelView.h"

namespace Hexhold {

// The lobby's mediator adds nothing to the panels' own.
class LobbyPanelMediator : public BasePanelMediatorOf<LobbyPanelView> {};

}  // namespace Hexhold
