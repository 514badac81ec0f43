/*
 * Reads one granted reward and turns it into the value its item carries. The tower is kept as
 * text: Read only proves that it parses, and GetItemData parses it again through GetTowerType when
 * the item is a tower part.
 */
#include "ScriptableObjects/SerializableItemData.h"

namespace Hexhold {

TowerType SerializableItemData::GetTowerType() const {
    TowerType type = TowerType::MachineGun;
    TryParseNameOrNumber(Info, type);
    return type;
}

ItemDataValue SerializableItemData::GetItemData() const {
    if (IsChest()) return ChestId;
    if (IsTowerPart()) return GetTowerType();
    return Info;
}

bool SerializableItemData::Read(JsonReader& reader, const nlohmann::json& obj) {
    static const std::vector<std::string> known = {"item_type", "amount", "info", "chest_id"};
    if (!reader.ExpectObject(obj) || !reader.RejectUnknownMembers(obj, known)) return false;
    reader.ReadEnum(obj, "item_type", itemType, &TryParse, true);
    reader.Read(obj, "amount", Amount);
    reader.Read(obj, "info", Info);
    reader.Read(obj, "chest_id", ChestId);
    reader.CheckAtLeast("amount", Amount, 0);
    // Only the success of the parse is used. An entry without "info" is tested with the default
    // "0".
    TowerType tower{};
    // Caught here rather than when the reward is granted, long after the level was designed.
    if (reader.ok() && IsTowerPart() && !TryParseNameOrNumber(Info, tower))
        return reader.Fail("info", "\"" + Info + "\" is not a tower type");
    return reader.ok();
}

}  // namespace Hexhold
