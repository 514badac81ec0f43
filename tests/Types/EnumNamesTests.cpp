#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "Types/BarrackType.h"
#include "Types/BulletType.h"
#include "Types/FXType.h"
#include "Types/HexType.h"
#include "Types/HexVisibilityState.h"
#include "Types/ItemType.h"
#include "Types/LogsCategory.h"
#include "Types/MeasurementType.h"
#include "Types/MusicType.h"
#include "Types/Rarity.h"
#include "Types/SceneType.h"
#include "Types/ShakeType.h"
#include "Types/SoundType.h"
#include "Types/TowerType.h"
#include "Types/TutorPointerKind.h"
#include "Types/UnitType.h"

using namespace Hexhold;

namespace {

// Every table: in enumeration order, no name or value twice, and each name read back as its member
// and written again as itself. A name differing only in case is refused and leaves the target alone.
template <class E, size_t N>
void ExpectConsistentTable(const EnumName<E> (&names)[N], const char* table) {
    SCOPED_TRACE(table);
    std::set<std::string> seenNames;
    std::set<int> seenValues;
    for (size_t i = 0; i < N; ++i) {
        const EnumName<E>& entry = names[i];
        EXPECT_TRUE(seenNames.insert(entry.Name).second) << entry.Name;
        EXPECT_TRUE(seenValues.insert(static_cast<int>(entry.Value)).second) << entry.Name;
        if (i > 0) {
            EXPECT_LT(static_cast<int>(names[i - 1].Value), static_cast<int>(entry.Value)) << entry.Name;
        }
        E parsed{};
        ASSERT_TRUE(TryParse(entry.Name, parsed)) << entry.Name;
        EXPECT_EQ(parsed, entry.Value);
        EXPECT_STREQ(ToString(entry.Value), entry.Name);

        std::string lower = entry.Name;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        E untouched = names[0].Value;
        if (lower != entry.Name) {
            EXPECT_FALSE(TryParse(lower, untouched)) << lower;
        }
        EXPECT_EQ(untouched, names[0].Value);
    }
}

}  // namespace

TEST(EnumNames, EveryTableRoundTripsItsMembers) {
    ExpectConsistentTable(BarrackTypeNames, "BarrackType");
    ExpectConsistentTable(BulletTypeNames, "BulletType");
    ExpectConsistentTable(FXTypeNames, "FXType");
    ExpectConsistentTable(HexTypeNames, "HexType");
    ExpectConsistentTable(HexVisibilityStateNames, "HexVisibilityState");
    ExpectConsistentTable(ItemTypeNames, "ItemType");
    ExpectConsistentTable(LogsCategoryNames, "LogsCategory");
    ExpectConsistentTable(MeasurementTypeNames, "MeasurementType");
    ExpectConsistentTable(MusicTypeNames, "MusicType");
    ExpectConsistentTable(RarityNames, "Rarity");
    ExpectConsistentTable(SceneTypeNames, "SceneType");
    ExpectConsistentTable(ShakeTypeNames, "ShakeType");
    ExpectConsistentTable(ShakeDirectionNames, "ShakeDirection");
    ExpectConsistentTable(SoundTypeNames, "SoundType");
    ExpectConsistentTable(TowerTypeNames, "TowerType");
    ExpectConsistentTable(TutorPointerKindNames, "TutorPointerKind");
    ExpectConsistentTable(UnitTypeNames, "UnitType");
}

TEST(EnumNames, ValuesThatNameNoMemberHaveNoName) {
    // Saves hold numbers too (opened towers); a number past the table, or in a gap, names nothing.
    EXPECT_STREQ(ToString(static_cast<TowerType>(19)), "");
    EXPECT_STREQ(ToString(static_cast<SceneType>(2)), "");  // the one gap of the scene numbers
    EXPECT_STREQ(ToString(static_cast<SceneType>(3)), "PausePanel");
    EXPECT_STREQ(ToString(static_cast<MusicType>(0)), "");
    EXPECT_STREQ(ToString(static_cast<LogsCategory>(6)), "Log");  // the log's own fallback
    EXPECT_EQ(AllTowerTypes.size(), 19u);
    EXPECT_EQ(AllTowerTypes[10], TowerType::BaseNOTUSETHIS);
    EXPECT_EQ(AllUnitTypes.back(), UnitType::NormalElite);
}
