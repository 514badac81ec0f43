#pragma once
#include <memory>
#include <vector>

#include "FXPool.h"
#include "Platform/Resources.h"
#include "Types/FXType.h"

namespace Hexhold {

// The look of the pooled effects in one place: the particle kinds they are made of and their
// templates.
namespace FXLook {

// The particle kind an effect kind plays; "" for a kind the game never shows.
const char* ParticleKind(FXType type);

// Defines the effects' particle kinds in the current world, leaving alone a kind that is already
// defined (by a designer file, say).
void DefineParticleKinds();

// The template of an effect kind: a particle effect that plays each time its object is switched
// on. None for a kind the game never shows.
std::shared_ptr<Platform::Prefab> Template(FXType type);

// The entries of the level's pool: every kind the game shows.
std::vector<FXEntry> PoolEntries();

}  // namespace FXLook

}  // namespace Hexhold
