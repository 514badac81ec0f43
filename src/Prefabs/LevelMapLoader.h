#pragma once
#include <memory>
#include <string>

#include "Platform/Resources.h"
#include "ScriptableObjects/LevelMapData.h"
#include "Utils/Constants.h"

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Hexhold {

// Turns the map files under assets/Levels into the templates the resource path "Levels/<MapName>"
// names. The map object it builds is what the level expects: a root with the map view, every cell
// below it in file order (each at its lattice point, with its collider on the "Cell" layer on a
// child object, and holders for what stands on it), the player base under its cell and each
// barrack under its cell. Barracks read the optional members "wave_script" and
// "reactive_wave_script": resource paths of their wave scripts (Waves/...), loaded with the map.
class LevelMapLoader {
public:
    static constexpr const char* Prefix = Constants::LevelsPrefix;
    // Circumradius and height of a cell's collider: as large as the lattice allows without two
    // cells' prisms overlapping (rows are 1.0 apart, so the inradius stays below 0.5).
    static constexpr float CellColliderRadius = 0.57f;
    static constexpr float CellColliderHeight = 0.2f;

    // Makes the resource path "Levels/<MapName>" load assets/Levels/<MapName>.json.
    static void Register();

    // The template of a map file's text; none, with one error naming the file and the problem,
    // when it is malformed. `fileName` is how messages name the file.
    static std::shared_ptr<Platform::Prefab> FromText(const std::string& fileName, const std::string& mapName,
                                                      const std::string& text);

    // Builds the map object under `parent` (the scene root when none).
    static Platform::GameObject* Build(const LevelMapData& data, const std::string& mapName,
                                       const std::string& fileName, Platform::Transform* parent);
};

}  // namespace Hexhold
