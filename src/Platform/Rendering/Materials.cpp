/*
 * Holds a world's named materials and seeds the default one at construction, so an unknown name
 * still resolves to something drawable.
 */
#include "Platform/Rendering/Materials.h"

#include "Platform/Log.h"
#include "Platform/Rendering/RenderList.h"

namespace Platform {

Materials::Materials() { table[DefaultName] = Material{}; }

Materials& Materials::Current() { return RenderList::Current().materials; }

void Materials::Define(const std::string& name, const Material& material) {
    if (name.empty()) {
        Log::Error("Materials: a material needs a name");
        return;
    }
    table[name] = material;
    reportedMissing.erase(name);
}

const Material* Materials::Find(const std::string& name) const {
    // The pointer leads into the map, where entries stay put as other names are added.
    auto it = table.find(name);
    return it == table.end() ? nullptr : &it->second;
}

const Material& Materials::Resolve(const std::string& name) const {
    if (name.empty()) return table.at(DefaultName);
    if (const Material* found = Find(name)) return *found;
    // insert reports true just the first time, so a name resolved every frame logs one warning.
    if (reportedMissing.insert(name).second)
        Log::Warning("Materials: no material named '" + name + "'; drawing it with the default material");
    return table.at(DefaultName);
}

}  // namespace Platform
