#pragma once
#include "Platform/Resources.h"
#include "Types/BulletType.h"

namespace Hexhold {

// A projectile template together with the kind it serves, so that the spawner can match pools to
// templates without building them.
class BulletPrefab : public Platform::Prefab {
public:
    Hexhold::BulletType BulletType = Hexhold::BulletType::MachineGun;
};

}  // namespace Hexhold
