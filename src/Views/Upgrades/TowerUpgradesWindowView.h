#pragma once
#include <vector>

#include "Platform/Framework/Context.h"
#include "Platform/Framework/Mediator.h"
#include "Platform/Framework/View.h"
#include "Views/UI/TowerSlotUIData.h"

namespace Hexhold {

class Config;
class TowerUpgradeButtonView;

// The towers tab: one card per tower kind in use, in the build panel's order.
class TowerUpgradesWindowView : public Platform::Framework::View {
public:
    void Inject(Platform::Framework::Injector& in) override { in(config); }

    // ---- Editor fields ----
    std::vector<TowerUpgradeButtonView*> towerUpgradeButtonViews;  // screen order
    std::vector<TowerSlotUIData> towerDatas;

protected:
    void Start() override;

private:
    Config* config = nullptr;
};

class TowerUpgradesWindowMediator : public Platform::Framework::MediatorOf<TowerUpgradesWindowView> {};

}  // namespace Hexhold
