#pragma once
#include "Platform/Framework/Mediator.h"
#include "Views/FieldHex.h"

namespace Hexhold {

// The cell's mediator: the cell registers its listeners itself.
class FieldHexMediator : public Platform::Framework::MediatorOf<FieldHex> {};

}  // namespace Hexhold
