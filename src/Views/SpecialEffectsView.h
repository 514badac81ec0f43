#pragma once
#include "Platform/Framework/Mediator.h"
#include "Platform/Framework/View.h"

namespace Hexhold {

// The holder of a level's effect objects (the effect pools live on or under it); it is paired with
// a mediator like every view, and has no behaviour of its own.
class SpecialEffectsView : public Platform::Framework::View {};

class SpecialEffectsMediator : public Platform::Framework::MediatorOf<SpecialEffectsView> {};

}  // namespace Hexhold
