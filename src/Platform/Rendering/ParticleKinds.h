#pragma once
#include <map>
#include <string>

#include "Platform/Rendering/ParticleSettings.h"

namespace Platform {

// The particle effect kinds of one world, by name, so effects are described once (in code or
// read from a designer file) and named where they are used.
class ParticleKinds {
public:
    static ParticleKinds& Current();

    // Adds or replaces the kind `settings.kind`.
    void Define(const ParticleSettings& settings) { table[settings.kind] = settings; }
    const ParticleSettings* Find(const std::string& kind) const;
    bool Has(const std::string& kind) const { return table.contains(kind); }
    int Count() const { return int(table.size()); }

private:
    std::map<std::string, ParticleSettings> table;
};

}  // namespace Platform
