#pragma once
#include <memory>
#include <vector>

#include "Types/BulletType.h"
#include "Views/TowersAndBullets/BulletPrefab.h"

namespace Hexhold {

// The projectile templates, one per kind: small bright shapes with short trails, a trigger sphere
// for their contacts and an impact burst. Mortar is served by the arcing shell, Tesla by the chain
// bolt, ClusterBomb by the cluster bomb; every other kind, Shell included, flies straight.
class BulletTemplates {
public:
    static std::shared_ptr<BulletPrefab> Get(Hexhold::BulletType type);
    // Every template, in the order of the kinds.
    static std::vector<std::shared_ptr<BulletPrefab>> All();

    // The contact sphere's radius.
    static constexpr float TriggerRadius = 0.12f;
    // The cluster bomb's fragments aim this far from where it burst.
    static constexpr float ClusterRadius = 1.5f;
    // The arcing shell's highest point above the ground.
    static constexpr float ShellArcHeight = 1.6f;
};

}  // namespace Hexhold
