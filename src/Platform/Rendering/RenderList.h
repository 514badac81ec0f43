#pragma once
#include <array>
#include <vector>

#include "Platform/FrameSystem.h"
#include "Platform/Rendering/Lighting.h"
#include "Platform/Rendering/Materials.h"
#include "Platform/Rendering/ParticleKinds.h"
#include "Platform/Rendering/RenderStats.h"
#include "Platform/Rendering/Renderer.h"
#include "Platform/Rendering/Sprites.h"

namespace Platform {

class World;

// What one world shows: every renderer that is enabled in an active hierarchy, by kind, and the
// tables renderers name (materials, sprites, particle kinds) with the scene's light. Created on
// first use and owned by its world; the drawing backend walks it each frame. Listing and
// unlisting are constant time; the order within a kind is not creation order.
class RenderList final : public FrameSystem {
public:
    // The current world's list, made and registered with the world when there is none yet.
    static RenderList& Current();
    // The current world's list, or null when it has none (or there is no world).
    static RenderList* FindCurrent();

    RenderList() = default;
    ~RenderList() override;
    RenderList(const RenderList&) = delete;
    RenderList& operator=(const RenderList&) = delete;

    void OnFrameUpdate() override {}

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);

    const std::vector<Renderer*>& Of(RenderKind kind) const { return lists[size_t(kind)]; }
    // Visits the listed renderers of one class: ForEach<MeshRenderer>([](MeshRenderer& r) { … }).
    template <class T>
    void ForEach(auto&& visit) const {
        for (Renderer* r : lists[size_t(T::Kind)]) visit(*static_cast<T*>(r));
    }
    int Count(RenderKind kind) const { return int(lists[size_t(kind)].size()); }
    int Count() const;

    Materials materials;
    Sprites sprites;
    ParticleKinds particleKinds;
    Lighting lighting;
    // Written by the drawing backend after each frame it draws.
    RenderStats stats;

private:
    std::array<std::vector<Renderer*>, RenderKindCount> lists;
};

}  // namespace Platform
