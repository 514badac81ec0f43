/*
 * Checks that the icon table gives each kind of tower, part, item and chest a drawable icon that
 * can be told from its siblings by shape alone. Each icon is reduced to a text outline and put
 * into a set, where a failed insert reveals a duplicate. Comparisons of addresses check that two
 * lookups return the very same table entry, including the fallbacks for unknown data.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Types/ItemType.h"
#include "Types/TowerType.h"
#include "Views/UI/Icons.h"

using namespace Hexhold;

namespace {
// What tells two icons apart: the shapes, places and sizes of their layers (colours aside).
std::string Outline(const Icon& icon) {
    std::string text;
    // The casts drop fractions, so layers at 10.2 and 10.9 read as the same place. Layer order
    // counts too, since the text is built in sequence.
    for (const IconLayer& l : icon.layers)
        text += std::to_string(int(l.shape)) + "@" + std::to_string(int(l.x)) + "," + std::to_string(int(l.y)) + ":" +
                std::to_string(int(l.w)) + "x" + std::to_string(int(l.h)) + " ";
    return text;
}

// Every icon the table draws has a backing that fills its square (the host draws it) and fits
// the layers a host holds.
void ExpectDrawable(const Icon& icon) {
    SCOPED_TRACE(icon.name);
    // Fatal, because front() below needs at least one layer. It leaves only this helper; the
    // calling test goes on to its next icon.
    ASSERT_GE(icon.layers.size(), 2u);
    EXPECT_LE(icon.layers.size(), size_t(Icons::MaxLayers));
    const IconLayer& back = icon.layers.front();
    EXPECT_EQ(back.x, 0.0f);
    EXPECT_EQ(back.y, 0.0f);
    EXPECT_EQ(back.w, 100.0f);
    EXPECT_EQ(back.h, 100.0f);
    EXPECT_FALSE(icon.name.empty());
}
}  // namespace

TEST(IconTable, EveryKindItIsAskedForHasAnIconOfItsOwnShape) {
    std::set<std::string> towers, parts;
    for (TowerType type : AllTowerTypes) {
        // This enumerator is in AllTowerTypes but is not checked for an icon.
        if (type == TowerType::BaseNOTUSETHIS) continue;
        ExpectDrawable(Icons::Tower(type));
        ExpectDrawable(Icons::TowerParts(type));
        EXPECT_TRUE(towers.insert(Outline(Icons::Tower(type))).second) << ToString(type) << " looks like another kind";
        EXPECT_TRUE(parts.insert(Outline(Icons::TowerParts(type))).second)
            << ToString(type) << "'s parts look like another's";
        EXPECT_EQ(&Icons::Item(ItemType::TowerParts, type), &Icons::TowerParts(type));
    }
    std::set<std::string> items;
    for (ItemType type : AllItemTypes) {
        // The data must suit the kind: a chest is looked up by number, while the other items get a
        // tower type.
        const Icon& icon =
            Icons::Item(type, type == ItemType::Chest ? ItemDataValue{1} : ItemDataValue{TowerType::Tesla});
        ExpectDrawable(icon);
        EXPECT_TRUE(items.insert(Outline(icon)).second) << ToString(type);
    }
    EXPECT_EQ(&Icons::Item(ItemType::Coin), &Icons::Currency(CurrencyType::Coin));
    EXPECT_EQ(&Icons::Item(ItemType::Meta), &Icons::Currency(CurrencyType::Meta));

    std::set<std::string> chests;
    for (int id : {1, 2, 3}) {
        ExpectDrawable(Icons::Chest(id));
        EXPECT_TRUE(chests.insert(Outline(Icons::Chest(id))).second) << "chest " << id;
        EXPECT_EQ(&Icons::Item(ItemType::Chest, id), &Icons::Chest(id));
    }
    // Data that names nothing falls back to a plain kind rather than to no icon.
    EXPECT_EQ(&Icons::Chest(7), &Icons::Chest(1));
    // Text that is no number ends at the same entry as the unknown id 7: chest 1.
    EXPECT_EQ(&Icons::Item(ItemType::Chest, std::string("not a number")), &Icons::Chest(1));
    EXPECT_EQ(&Icons::Item(ItemType::TowerParts, std::string("NoSuchTower")),
              &Icons::TowerParts(TowerType::MachineGun));

    ExpectDrawable(Icons::Padlock());
    ExpectDrawable(Icons::Skill("DamageBoostInfo"));
    ExpectDrawable(Icons::Skill("no such composition"));
    // Both names must have compositions of their own; if both fell back to one icon, the outlines
    // would match.
    EXPECT_NE(Outline(Icons::Skill("DamageBoostInfo")), Outline(Icons::Skill("RangeBoostInfo")));
}
