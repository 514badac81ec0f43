#include "Platform/Rendering/RenderList.h"

#include <memory>

#include "Platform/World.h"

namespace Platform {

RenderList& RenderList::Current() {
    World& world = World::Current();
    if (RenderList* found = world.FindSystem<RenderList>()) return *found;
    auto made = std::make_unique<RenderList>();
    RenderList* list = made.get();
    world.AddSystem(std::move(made));
    return *list;
}

RenderList* RenderList::FindCurrent() {
    return World::HasCurrent() ? World::Current().FindSystem<RenderList>() : nullptr;
}

RenderList::~RenderList() {
    // Renderers outliving their world's list (none should) must not reach back into it.
    for (auto& list : lists)
        for (Renderer* r : list) {
            r->list = nullptr;
            r->slot = -1;
        }
}

void RenderList::Add(Renderer& renderer) {
    if (renderer.list == this && renderer.slot >= 0) return;
    if (renderer.list != nullptr && renderer.list != this) renderer.list->Remove(renderer);
    auto& list = lists[size_t(renderer.kind)];
    renderer.list = this;
    renderer.slot = int(list.size());
    list.push_back(&renderer);
}

void RenderList::Remove(Renderer& renderer) {
    if (renderer.list != this) return;
    auto& list = lists[size_t(renderer.kind)];
    if (renderer.slot >= 0) {
        // Swap with the last one: constant time, at the price of the order within the kind.
        Renderer* last = list.back();
        list[size_t(renderer.slot)] = last;
        last->slot = renderer.slot;
        list.pop_back();
    }
    renderer.list = nullptr;
    renderer.slot = -1;
}

int RenderList::Count() const {
    int total = 0;
    for (const auto& list : lists) total += int(list.size());
    return total;
}

}  // namespace Platform
