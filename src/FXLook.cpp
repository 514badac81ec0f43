/*
 * Describes the pooled effects in code and packs them as templates for FXPool. PoolEntries asks
 * Template for each shown FXType, and Template finds the particle kind through ParticleKind.
 * Nothing is created at that point: the returned prefab holds a build function, and only when it
 * runs are the particle kinds defined and the objects made.
 */
#include "FXLook.h"

#include <string>

#include "Platform/GameObject.h"
#include "Platform/Rendering/ParticleEffect.h"
#include "Platform/Rendering/ParticleKinds.h"
#include "Platform/Transform.h"
#include "Utils/Palette.h"

namespace Hexhold::FXLook {

namespace {
constexpr const char* ExplosionSparks = "explosion";
// An explosion is an expanding ring under its sparks.
constexpr const char* ExplosionRing = "explosion_ring";
constexpr const char* Stun = "stun";
constexpr const char* Merge = "merge";
constexpr const char* MergeMax = "merge_max";

// Fills the values the kinds have in common; the end size starts as 0, so particles shrink to
// nothing unless the caller changes it.
Platform::ParticleSettings Settings(const char* kind, int count, float lifetime, float speed, float size,
                                    Platform::Color color, Platform::ParticleShape shape) {
    Platform::ParticleSettings s;
    s.kind = kind;
    s.count = count;
    s.lifetime = lifetime;
    s.speed = speed;
    s.size = size;
    s.endSize = 0.0f;
    s.color = color;
    s.shape = shape;
    return s;
}

std::vector<Platform::ParticleSettings> Kinds() {
    using Platform::ParticleShape;
    auto sparks = Settings(ExplosionSparks, 24, 0.45f, 3.5f, 0.16f, Palette::Rgb(0xFFB347), ParticleShape::Sphere);
    sparks.drag = 2.5f;
    sparks.gravity = 3.0f;
    auto ring = Settings(ExplosionRing, 36, 0.3f, 3.0f, 0.1f, Palette::Rgb(0xFFE2A8), ParticleShape::Ring);
    // The ring keeps half of its 0.1 starting size instead of shrinking away.
    ring.endSize = 0.05f;
    auto stun = Settings(Stun, 10, 0.6f, 1.2f, 0.12f, Palette::Rgb(0xFFEB04), ParticleShape::Up);
    auto merge = Settings(Merge, 28, 0.5f, 2.2f, 0.14f, Palette::AcceptsTower, ParticleShape::Ring);
    auto mergeMax = Settings(MergeMax, 40, 0.8f, 3.0f, 0.18f, Palette::Gold, ParticleShape::Hemisphere);
    mergeMax.gravity = 2.0f;
    return {sparks, ring, stun, merge, mergeMax};
}

Platform::ParticleEffect* AddEffect(Platform::GameObject* go, const char* kind, uint32_t seed) {
    auto* effect = go->AddComponent<Platform::ParticleEffect>();
    effect->SetKind(kind);
    effect->seed = seed;
    // Lets FXPool restart an effect just by switching its object off and on.
    effect->playOnEnable = true;
    return effect;
}
}  // namespace

const char* ParticleKind(FXType type) {
    switch (type) {
        case FXType::Explosion: return ExplosionSparks;
        case FXType::StunnedFirst: return Stun;
        case FXType::Merge: return Merge;
        case FXType::MergeMaxLevel: return MergeMax;
        // The empty name makes Template return no prefab.
        case FXType::Fire: return "";
    }
    // Reached only by a number cast to FXType that names no member.
    return "";
}

void DefineParticleKinds() {
    Platform::ParticleKinds& kinds = Platform::ParticleKinds::Current();
    // Has is asked first so that a definition already in place wins over the one built here.
    for (const Platform::ParticleSettings& settings : Kinds())
        if (!kinds.Has(settings.kind)) kinds.Define(settings);
}

std::shared_ptr<Platform::Prefab> Template(FXType type) {
    const std::string kind = ParticleKind(type);
    if (kind.empty()) return nullptr;
    auto prefab = std::make_shared<Platform::Prefab>();
    prefab->name = std::string(ToString(type)) + " FX";
    // Type, kind and name are captured by value because the function runs after Template has
    // returned.
    prefab->build = [type, kind, name = prefab->name](Platform::Transform* parent) {
        // Defined at build time, so the kinds land in the world that is current when the copy is
        // made.
        DefineParticleKinds();
        Platform::GameObject* go = Platform::GameObject::Create(name, parent);
        // Each type gets its own fixed seed, from 1 for Explosion to 5 for MergeMaxLevel; the
        // explosion's ring uses 101.
        AddEffect(go, kind.c_str(), 1u + static_cast<uint32_t>(type));
        if (type == FXType::Explosion)
            AddEffect(Platform::GameObject::Create("Ring", go->transform()), ExplosionRing, 101u);
        return go;
    };
    return prefab;
}

std::vector<FXEntry> PoolEntries() {
    std::vector<FXEntry> entries;
    // Sixteen explosions and six of each other kind make 34 copies up front. A new FXType has to
    // be listed here to get a pool.
    for (FXType type : {FXType::Explosion, FXType::StunnedFirst, FXType::Merge, FXType::MergeMaxLevel})
        entries.push_back(FXEntry{type, Template(type), type == FXType::Explosion ? 16 : 6});
    return entries;
}

}  // namespace Hexhold::FXLook
