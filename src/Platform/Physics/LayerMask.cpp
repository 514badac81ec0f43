/*
 * Keeps the process-wide table of layer names, where a name's position is its layer index, and
 * turns names into indices and bit masks. An empty string marks a free position, and AddLayer
 * fills the lowest one. Names are never removed or changed here, so an index stays valid once
 * given.
 */
#include "Platform/Physics/LayerMask.h"

#include <array>
#include <fmt/format.h>

#include "Platform/Log.h"

namespace Platform {

namespace {

// Built on the first call, so static initializers elsewhere can already use it.
std::array<std::string, LayerMask::MaxLayers>& Names() {
    static std::array<std::string, LayerMask::MaxLayers> names = [] {
        std::array<std::string, LayerMask::MaxLayers> built;
        built[0] = "Default";
        built[1] = "Cell";
        built[2] = "Enemy";
        return built;
    }();
    return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Without this, an empty name would match the first free position, 3 at the start.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < MaxLayers; ++i)
        if (names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= MaxLayers) return {};
    return Names()[static_cast<size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        if (layer < 0) {
            Log::Warning(fmt::format("LayerMask: \"{}\" is not a layer; it adds nothing to the mask.", name));
            continue;
        }
        // Shifting an unsigned 1 lets layer 31 take the top bit; "Default" and "Enemy" give 1 | 4
        // = 5.
        mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

int LayerMask::AddLayer(std::string_view name) {
    if (name.empty()) {
        Log::Error("LayerMask: a layer needs a name.");
        return -1;
    }
    if (const int existing = NameToLayer(name); existing >= 0) return existing;
    auto& names = Names();
    for (int i = 0; i < MaxLayers; ++i)
        if (names[static_cast<size_t>(i)].empty()) {
            names[static_cast<size_t>(i)] = std::string(name);
            return i;
        }
    Log::Error(fmt::format("LayerMask: cannot add layer \"{}\": all {} layers are named.", name, MaxLayers));
    return -1;
}

}  // namespace Platform
