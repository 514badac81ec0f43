#pragma once
#include "Platform/Framework/Context.h"
#include "Platform/Framework/Mediator.h"
#include "Platform/Framework/View.h"

namespace Hexhold {

class FieldHex;
class HexManager;
class TowersManager;
class TutorObjectActivatorView;

// Tutorial content that teaches merging: when it starts, two machine guns stand on the given cells
// and only `towerHexToBuildTower` may take the player's tower (the map lights that one cell and
// shows the other free cells as blocked).
class TowerBuildingTutorHelperView : public Platform::Framework::View {
public:
    void Inject(Platform::Framework::Injector& in) override {
        in(towersManager);
        in(hexManager);
    }

    // ---- Editor fields ----
    FieldHex* firstBuildedTowerHex = nullptr;
    FieldHex* secondBuildedTowerHex = nullptr;
    FieldHex* towerHexToBuildTower = nullptr;
    // The hand that points at the forced cell; driven only by its own activator stage.
    TutorObjectActivatorView* handToSendOnHex = nullptr;

protected:
    void Start() override;

private:
    TowersManager* towersManager = nullptr;
    HexManager* hexManager = nullptr;
};

// Holds only its view.
class TowerBuildingTutorHelperMediator : public Platform::Framework::MediatorOf<TowerBuildingTutorHelperView> {};

}  // namespace Hexhold
