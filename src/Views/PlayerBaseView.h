#pragma once
#include "Platform/Framework/Mediator.h"
#include "Platform/Framework/View.h"

namespace Hexhold {

class FieldHex;

// The player's base, standing on one cell of the level map: the goal of every enemy path.
class PlayerBaseView : public Platform::Framework::View {
public:
    // Called by the map view when the level map starts: finds the base's cell among its parent
    // objects and makes it the PlayerBase cell. Without such a cell nothing happens.
    void Init();

    // The base's cell; none before Init or when the base stands on no cell.
    FieldHex* GetFieldHex() const { return _fieldHex; }

private:
    FieldHex* _fieldHex = nullptr;
};

// The base's mediator: the base registers its listeners itself.
class PlayerBaseMediator : public Platform::Framework::MediatorOf<PlayerBaseView> {};

}  // namespace Hexhold
