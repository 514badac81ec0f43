#pragma once
#include <map>
#include <set>
#include <string>

#include "Platform/Rendering/Material.h"

namespace Platform {

// The materials of one world, by name. Renderers name their material; the name is looked up
// when the frame is drawn, so a material defined (or changed) later applies to every renderer
// that names it. "Default" (white, lit) always exists.
class Materials {
public:
    static constexpr const char* DefaultName = "Default";

    Materials();

    // The current world's materials.
    static Materials& Current();

    // Adds or replaces a material.
    void Define(const std::string& name, const Material& material);
    // Shorthand for a lit, opaque material of one colour.
    void Define(const std::string& name, Color color) { Define(name, Material{color}); }
    bool Has(const std::string& name) const { return table.contains(name); }
    const Material* Find(const std::string& name) const;
    // The material named, or Default with a warning (once per name) naming the missing one.
    // An empty name means Default, silently.
    const Material& Resolve(const std::string& name) const;
    int Count() const { return int(table.size()); }

private:
    std::map<std::string, Material> table;
    mutable std::set<std::string> reportedMissing;
};

}  // namespace Platform
