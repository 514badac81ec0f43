/*
 * Loads the level list from JSON and, as a separate editing step, recounts what each level's map
 * holds. Read fills the tutorial, the levels and the names in that order, so the number of names
 * can be checked against the levels already read. CollectMetaInfo works on the Levels in memory:
 * it builds each map, counts its components and destroys it again, leaving TutorLevel alone.
 */
#include "ScriptableObjects/LevelsConfig.h"

#include <memory>

#include "Platform/GameObject.h"
#include "Platform/Resources.h"
#include "Platform/World.h"
#include "Views/EnemyBarracksView.h"
#include "Views/FieldHex.h"
#include "Views/HexType.h"

namespace Hexhold {

bool LevelsConfig::Read(JsonReader& reader, const nlohmann::json& root) {
    static const std::vector<std::string> known = {"tutor_level", "levels", "level_names"};
    if (!reader.ExpectObject(root) || !reader.RejectUnknownMembers(root, known)) return false;
    reader.ReadObject(
        root, "tutor_level", [&](const nlohmann::json& obj) { return TutorLevel.Read(reader, obj); }, true);
    // The callback below only appends, so without this a second Read would add to the old levels.
    // A failed Read can therefore leave the list empty or partly filled.
    Levels.clear();
    reader.ReadList(
        root, "levels",
        [&](const nlohmann::json& obj) {
            LevelInfo level;
            if (level.Read(reader, obj)) Levels.push_back(std::move(level));
            return reader.ok();
        },
        true);
    // Looping takes the level number modulo the list's length.
    if (reader.ok() && Levels.empty()) return reader.Fail("levels", "needs at least one level, found []");
    // With 10 levels at least 11 names are needed; extra names are accepted.
    reader.Read(root, "level_names", LevelNames, true);
    // Numbers past the list loop, so their names cannot all be listed; the first pass must be.
    if (reader.ok() && LevelNames.size() < Levels.size() + 1)
        return reader.Fail("level_names", "needs " + std::to_string(Levels.size() + 1) +
                                              " names (the tutorial and every level), found " +
                                              std::to_string(LevelNames.size()));
    return reader.ok();
}

bool LevelsConfig::CollectMetaInfo(std::string& error) {
    for (LevelInfo& level : Levels) {
        const std::string path = "Levels/" + level.MapName;
        const std::shared_ptr<Platform::Prefab> prefab = Platform::Resources::Load<Platform::Prefab>(path);
        // A prefab that did not load and one that could not be instantiated both end as null and
        // share the error below.
        Platform::GameObject* map = prefab != nullptr ? prefab->Instantiate() : nullptr;
        if (map == nullptr) {
            error = "LevelsConfig: no map could be built from \"" + path + "\"";
            return false;
        }
        LevelMetaInfo meta;
        meta.Barracks = static_cast<int>(map->GetComponentsInChildren<EnemyBarracksView>(true).size());
        for (const FieldHex* hex : map->GetComponentsInChildren<FieldHex>(true)) {
            ++meta.Hexes;
            // Each cell has already been added to Hexes, whatever its kind: 30 cells with 2 gold
            // mines and 1 treasure give Hexes 30, GoldMines 2 and Treasures 1.
            switch (hex->SpawnHexType()) {
                case HexType::GoldMine: ++meta.GoldMines; break;
                case HexType::Challenge: ++meta.Challenges; break;
                case HexType::Treasure: ++meta.Treasures; break;
                default: break;
            }
        }
        // The hex pointers must not be used after this. The counts are plain numbers, so they
        // outlive the map.
        Platform::World::Current().DestroyImmediate(map);
        level.LevelMetaInfo = meta;
    }
    return true;
}

}  // namespace Hexhold
