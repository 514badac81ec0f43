/*
 * Tests how skills described in JSON become objects of their own classes and how those objects are
 * written back. The "type" member selects the class, and the results are held through pointers to
 * BasicSkillInfo, so a test reaches class fields with dynamic_cast. Whole lists go through
 * ReadSkills, while the description and round-trip tests read one skill at a time with
 * ReadSkillInfo. Malformed lists must give an exact message start and leave the list empty.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <typeindex>

#include "InGameSkills.h"
#include "TestWorld.h"
#include "Utils/JsonReader.h"

using namespace Hexhold;
using ::testing::HasSubstr;

namespace {

// Reads the "all_skills" member of text into skills and returns "" or the reader's error. The path
// is only a label for messages; no file is opened. A failed parse skips ReadSkillList.
std::string ReadSkills(const std::string& text, SkillList& skills) {
    JsonReader reader("Config/BalanceConfig.json");
    nlohmann::json root;
    if (!reader.Parse(text, root) || !ReadSkillList(reader, root, "all_skills", skills)) return reader.Error();
    return "";
}

}  // namespace

TEST(SkillList, EachElementKeepsItsOwnClass) {
    SkillList skills;
    // Each element mixes members shared by the skills, such as name and positive, with those of
    // its own class. The checks below find the skills by index, so list order has to be kept.
    ASSERT_EQ(ReadSkills(R"({"all_skills": [
        {"type": "DamageBoostInfo", "name": "Sharp", "percent": 10, "rarity": "Rare", "weight_of_dropping": 4},
        {"type": "BaseShieldInfo", "name": "Shield", "shield_recover_cooldown": 5, "shield_hp": 50,
         "shield_recover_hp_per_second": 2.5, "description_format": "{0} {1} {2}"},
        {"type": "FreeHexesOpen", "name": "Slide", "next_hexes_open_probability": [100, 50], "positive": true,
         "is_active": true},
        {"type": "SpawnEnemiesInfo", "name": "Ambush", "unit_type": "BruteElite", "amount": 3, "positive": false},
        {"type": "BaseAutoShootInfo", "name": "Turret", "tower_info": {"damage": 4, "fire_rate": 1.5, "bullet_type": "Base"},
         "description_format": "{0} dmg, {1}/s"},
        {"type": "BlockedForBuildingInfo", "name": "Rocks", "description_format": "No building {0}"}
    ]})",
                         skills),
              "");
    ASSERT_EQ(skills.size(), 6u);

    const auto* boost = dynamic_cast<const DamageBoostInfo*>(skills[0].get());
    // The cast gives null if the element became another class, and the ASSERT then ends the test
    // before boost is used.
    ASSERT_NE(boost, nullptr);
    EXPECT_EQ(boost->Percent, 10);
    EXPECT_EQ(boost->Rarity, Rarity::Rare);
    EXPECT_EQ(boost->WeightOfDropping, 4);
    EXPECT_EQ(boost->Name, "Sharp");
    // The JSON of this element leaves out positive and is_active, so these are the defaults.
    // Elements 2 and 3 set the opposite values.
    EXPECT_TRUE(boost->Positive);
    EXPECT_FALSE(boost->IsActive);
    // typeid on a reference to a polymorphic object gives its real class. This is stricter than
    // the cast above, which would also accept a class derived from DamageBoostInfo.
    const BasicSkillInfo& first = *skills[0];
    EXPECT_EQ(std::type_index(typeid(first)), std::type_index(typeid(DamageBoostInfo)));

    const auto* shield = dynamic_cast<const BaseShieldInfo*>(skills[1].get());
    ASSERT_NE(shield, nullptr);
    // The placeholders stand for cooldown, hit points and recovery per second, in that order.
    // Whole values are printed without decimals, so 5, 50 and 2.5 give "5 50 2.5".
    EXPECT_EQ(shield->GetDescription(), "5 50 2.5");

    const auto* slide = dynamic_cast<const FreeHexesOpen*>(skills[2].get());
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->NextHexesOpenProbability, (std::vector<int>{100, 50}));
    EXPECT_TRUE(slide->IsActive);

    const auto* ambush = dynamic_cast<const SpawnEnemiesInfo*>(skills[3].get());
    ASSERT_NE(ambush, nullptr);
    EXPECT_EQ(ambush->UnitType, UnitType::BruteElite);
    EXPECT_EQ(ambush->Amount, 3);
    EXPECT_FALSE(ambush->Positive);

    const auto* turret = dynamic_cast<const BaseAutoShootInfo*>(skills[4].get());
    ASSERT_NE(turret, nullptr);
    EXPECT_EQ(turret->TowerInfo.BulletType, BulletType::Base);
    EXPECT_EQ(turret->TowerInfo.Range, 3);  // TowerInfo default
    // Here the values come from the nested tower info: damage 4 fills {0} and fire rate 1.5 fills
    // {1}.
    EXPECT_EQ(turret->GetDescription(), "4 dmg, 1.5/s");

    // A class without description values leaves its format as it is.
    EXPECT_EQ(skills[5]->GetDescription(), "No building {0}");
}

TEST(SkillList, BaseDefaults) {
    const DamageBoostInfo skill;
    EXPECT_EQ(skill.DescriptionFormat, "DESCRIPTION");
    EXPECT_EQ(skill.WeightOfDropping, 1);
    EXPECT_TRUE(skill.Positive);
    EXPECT_FALSE(skill.IsActive);
    EXPECT_EQ(skill.Rarity, Rarity::Common);
    // The default format has no placeholder, so it comes back unchanged.
    EXPECT_EQ(skill.GetDescription(), "DESCRIPTION");
    EXPECT_EQ(static_cast<int>(Rarity::Epic), 3);
}

TEST(SkillList, DescriptionsFillTheClassValuesInOrder) {
    // Each case fixes which value a class offers under which placeholder; changing that order
    // alters the texts of existing configurations. IncreasedPriceForHexes, for example, puts its
    // count of 2 at {0}, not its percent of 50. SpawnEnemiesInfo returns its format untouched, so
    // even the doubled braces stay.
    const struct {
        const char* skill;
        const char* description;
    } cases[] = {
        {R"({"type": "DamageBoostInfo", "percent": 15, "description_format": "+{0}%"})", "+15%"},
        {R"({"type": "AoEOnNthShotInfo", "n": 4, "damage_multiplier": 0.5, "explosion_radius": 2,
             "description_format": "every {0}"})",
         "every 4"},
        {R"({"type": "ChanceToRestoreBaseHpOnKillInfo", "chance_percent": 10, "restore_percent": 3,
             "description_format": "{0}% for {1}%"})",
         "10% for 3%"},
        {R"({"type": "BaseAutoHealInfo", "percent": 2, "time": 0.5, "description_format": "{0}% / {1} s"})",
         "2% / 0.5 s"},
        {R"({"type": "BaseTilesOpenDiscountInfo", "percent": 12.5, "description_format": "-{0}%"})", "-12.5%"},
        {R"({"type": "FreeHexesOpen", "next_hexes_open_probability": [1, 2, 3], "description_format": "{0} hexes"})",
         "3 hexes"},
        {R"({"type": "IncreasedPriceForHexes", "percent": 50, "count": 2, "description_format": "{0} dearer"})",
         "2 dearer"},
        {R"({"type": "LightningStrikeInfo", "interval": 3, "damage": 9, "description_format": "each {0} s"})",
         "each 3 s"},
        {R"({"type": "SpawnEnemiesInfo", "unit_type": "Brute", "amount": 2, "description_format": "{{ambush}}"})",
         "{{ambush}}"},
    };
    for (const auto& c : cases) {
        auto obj = nlohmann::json::parse(c.skill);
        // The cases leave out the name, so the same one is added to each before reading.
        obj["name"] = "Card";
        JsonReader reader("skills.json");
        std::shared_ptr<BasicSkillInfo> skill;
        // Stops before the next line could use a skill that was never created.
        ASSERT_TRUE(ReadSkillInfo(reader, obj, skill)) << reader.Error();
        EXPECT_EQ(skill->GetDescription(), c.description) << c.skill;
    }
}

TEST(SkillList, EveryClassRoundTripsThroughItsJson) {
    // Adding or removing a skill class means changing this number. It also keeps the loop below
    // from passing on an empty list.
    ASSERT_EQ(SkillClassNames().size(), 29u);
    for (const std::string& name : SkillClassNames()) {
        std::shared_ptr<BasicSkillInfo> skill = CreateSkillInfo(name);
        ASSERT_NE(skill, nullptr) << name;
        EXPECT_EQ(skill->TypeName(), name);
        skill->Name = "Card " + name;
        // Differs from the default Common, so a rarity lost in writing or reading would show up in
        // the comparison.
        skill->Rarity = Rarity::Uncommon;
        nlohmann::ordered_json written = skill->ToJson();
        // The Nth-shot classes need a positive period to be readable.
        if (written.contains("n")) written["n"] = 2;

        JsonReader reader("skills.json");
        std::shared_ptr<BasicSkillInfo> copy;
        // Going through text and a plain json object sorts the members by name, so reading must
        // not depend on the order in which ToJson wrote them.
        ASSERT_TRUE(ReadSkillInfo(reader, nlohmann::json::parse(written.dump()), copy)) << reader.Error();
        EXPECT_EQ(copy->TypeName(), name);
        // ordered_json compares members in sequence, so the copy must write the same members, in
        // the same order, with the same values. This includes the n of 2 set above.
        EXPECT_EQ(copy->ToJson(), written) << name;
    }
    // The base class cannot be created by name, and class names must match in letter case.
    EXPECT_EQ(CreateSkillInfo("BasicSkillInfo"), nullptr);
    EXPECT_EQ(CreateSkillInfo("damageBoostInfo"), nullptr);
}

TEST(SkillList, MalformedSkillsNameFileMemberAndValue) {
    const struct {
        const char* label;
        const char* text;
        // The text expected right after the file name. Only the start is compared, so the real
        // message may go on, as it can after "expected a list".
        const char* message;
    } cases[] = {
        {"unknown class", R"({"all_skills": [{"type": "DamageBoostInfo", "name": "a", "percent": 1},
                                              {"type": "MegaLaserInfo", "name": "b"}]})",
         "member \"all_skills[1].type\": \"MegaLaserInfo\" is not a skill class"},
        {"class in other letter case", R"({"all_skills": [{"type": "damageboostinfo", "name": "a"}]})",
         "member \"all_skills[0].type\": \"damageboostinfo\" is not a skill class"},
        {"class missing", R"({"all_skills": [{"name": "a", "percent": 1}]})",
         "member \"all_skills[0].type\": is missing"},
        {"class field missing", R"({"all_skills": [{"type": "StunChanceInfo", "name": "a", "percent": 1}]})",
         "member \"all_skills[0].time\": is missing"},
        {"class field of the wrong type",
         R"({"all_skills": [{"type": "DamageBoostInfo", "name": "a", "percent": "10"}]})",
         "member \"all_skills[0].percent\": expected an integer, found \"10\""},
        {"field of another class",
         R"({"all_skills": [{"type": "DamageBoostInfo", "name": "a", "percent": 1, "coins": 2}]})",
         "member \"all_skills[0].coins\": is not a known member; its value is 2"},
        {"unknown rarity",
         R"({"all_skills": [{"type": "DamageBoostInfo", "name": "a", "percent": 1, "rarity": "Legendary"}]})",
         "member \"all_skills[0].rarity\": \"Legendary\" is not a known value"},
        {"nested tower info",
         R"({"all_skills": [{"type": "BaseAutoShootInfo", "name": "a", "tower_info": {"range": 1.5}}]})",
         "member \"all_skills[0].tower_info.range\": expected an integer, found 1.5"},
        {"list element of the wrong type",
         R"({"all_skills": [{"type": "FreeHexesOpen", "name": "a", "next_hexes_open_probability": [50, "x"]}]})",
         "member \"all_skills[0].next_hexes_open_probability[1]\": expected an integer, found \"x\""},
        {"zero period", R"({"all_skills": [{"type": "CritEveryNthShotInfo", "name": "a", "n": 0}]})",
         "member \"all_skills[0].n\": must be at least 1, found 0"},
        {"broken description", R"({"all_skills": [{"type": "DamageBoostInfo", "name": "a", "percent": 1,
                                                   "description_format": "{1}%"}]})",
         "member \"all_skills[0].description_format\": \"{1}%\" cannot be filled with the values of DamageBoostInfo"},
        {"list not a list", R"({"all_skills": {"type": "DamageBoostInfo"}})", "member \"all_skills\": expected a list"},
    };
    for (const auto& c : cases) {
        SkillList skills;
        EXPECT_THAT(ReadSkills(c.text, skills),
                    ::testing::StartsWith(std::string("Config/BalanceConfig.json: ") + c.message))
            << c.label;
        // A failure must not leave a partly filled list. In the first case element 0 is valid, yet
        // the unknown class at element 1 has to leave skills empty.
        EXPECT_TRUE(skills.empty()) << c.label;
    }
}

TEST(SkillList, AbsentListKeepsItsDefault) {
    SkillList skills;
    // A missing list is not an error and gives the same result as the empty list read below.
    EXPECT_EQ(ReadSkills("{}", skills), "");
    EXPECT_TRUE(skills.empty());
    EXPECT_EQ(ReadSkills(R"({"all_skills": []})", skills), "");
    EXPECT_TRUE(skills.empty());
}
