#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace Platform {

// The engine's 32 physics layers, named in one process-wide table like the project's layer
// settings: "Default" is 0, "Cell" 1 and "Enemy" 2; the game adds others with AddLayer.
// A mask has bit N set for layer N.
struct LayerMask {
    static constexpr int MaxLayers = 32;
    static constexpr int Everything = ~0;
    static constexpr int Nothing = 0;

    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int mask) : value(mask) {}  // NOLINT: masks convert both ways, as in the engine
    constexpr operator int() const { return value; }

    // The layer's index, or -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    // The layer's name, or "" when the index is unnamed or out of range.
    static std::string LayerToName(int layer);
    // The mask of the named layers; a name that is not a layer is skipped with a warning.
    static int GetMask(std::initializer_list<std::string_view> names);
    // The index of the named layer, naming the lowest free index first when there is none yet;
    // -1 with an error when every layer is taken or the name is empty.
    static int AddLayer(std::string_view name);
    // True when the layer's bit is set in the mask (false for layers out of range).
    static constexpr bool Contains(int mask, int layer) {
        return layer >= 0 && layer < MaxLayers && (static_cast<unsigned>(mask) >> layer & 1u) != 0;
    }
};

}  // namespace Platform
