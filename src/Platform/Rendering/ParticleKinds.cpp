/*
 * Looks up a world's particle settings by name, returning null for an unknown kind so the caller
 * decides how to respond.
 */
#include "Platform/Rendering/ParticleKinds.h"

#include "Platform/Rendering/RenderList.h"

namespace Platform {

ParticleKinds& ParticleKinds::Current() { return RenderList::Current().particleKinds; }

const ParticleSettings* ParticleKinds::Find(const std::string& kind) const {
    auto it = table.find(kind);
    return it == table.end() ? nullptr : &it->second;
}

}  // namespace Platform
