#pragma once
#include <memory>
#include <vector>

#include "Options/CommonOptions.h"
#include "Platform/Rendering/ParticleSettings.h"
#include "Platform/Resources.h"
#include "Types/TowerType.h"

namespace Platform {
struct AnimatorController;
}

namespace Hexhold {

// The tower templates of every buildable kind and merge product, made of primitive meshes: a
// base cylinder, a turret on the pivot that turns, and a muzzle where shots start. Each kind has
// its own silhouette; a merge product is its base kind scaled up, with a silver (second grade)
// or gold (third grade) band.
class TowerTemplates {
public:
    // The template of the kind (a TowerPrefab named after the kind); none for BaseNOTUSETHIS.
    static std::shared_ptr<Platform::Prefab> Get(Hexhold::TowerType type);
    // Every template, in the order of the kinds: what CommonOptions.TowerPrefabs holds.
    static std::vector<std::shared_ptr<TowerPrefab>> All();
    // The states every tower's animator plays: idle, a short "fire" recoil and the "death".
    static std::shared_ptr<const Platform::AnimatorController> Controller();
    // The burst at a muzzle when it fires (the base's turret shows the same).
    static Platform::ParticleSettings MuzzleFlash();
};

}  // namespace Hexhold
