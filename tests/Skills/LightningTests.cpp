// The lightning strike skill: one loop per acquisition, the damage of the skill held now.
#include "Components/LightningBoltEffect.h"
#include "InGameSkills.h"
#include "Managers/EnemiesManager.h"
#include "Prefabs/LightningStrikePrefab.h"
#include "Units/UnitFixture.h"
#include "Views/LightningStrikeSkillView.h"

using namespace Hexhold;
using namespace UnitTesting;

TEST_F(UnitFixture, EachLightningTakeAddsAStrikeLoopThatHitsWithTheSkillHeldNow) {
    LoadMap(CorridorWithFog(10, 6, 9));
    LightningStrikeSkillView* lightning = LightningStrikePrefab::Build();
    tw->Frames(1);
    auto storm = std::make_shared<LightningStrikeInfo>();
    storm->Name = "Storm";
    storm->Interval = 2.0f;
    storm->Damage = 5.0f;
    auto tempest = std::make_shared<LightningStrikeInfo>();
    tempest->Name = "Tempest";
    tempest->Rarity = Rarity::Epic;
    tempest->Interval = 3.0f;
    tempest->Damage = 7.0f;

    // Units that stand still on their paths. Under fog one is not seen, and the strike waits for
    // the next period.
    AttackingUnitView* hidden = Spawn(Stats(UnitType::Brute, 500, 0.0f), Column(8, 0));
    auto& units = Get<EnemiesManager>()->AttackingUnits;
    units.push_back(hidden);
    skills->AcquireSkill(storm);
    tw->Seconds(2.1);
    EXPECT_FLOAT_EQ(hidden->CurrentHP(), 500.0f);
    EXPECT_EQ(lightning->lightningParticle->Plays(), 0);

    AttackingUnitView* seen = Spawn(Stats(UnitType::Brute, 500, 0.0f), Column(3, 0));
    units.push_back(seen);
    tw->Seconds(2.0);  // the storm's second strike, at 4 s
    EXPECT_FLOAT_EQ(seen->CurrentHP(), 495.0f);
    EXPECT_EQ(lightning->lightningParticle->Plays(), 1);

    // The higher tier replaces the storm in the held list; both loops strike with its damage.
    skills->PlayerAcquiredSkills.clear();
    skills->AcquireSkill(tempest);
    EXPECT_EQ(lightning->RunningLoops(), 2);
    tw->Seconds(2.0);  // 6 s: the first loop
    EXPECT_FLOAT_EQ(seen->CurrentHP(), 488.0f);
    tw->Seconds(1.0);  // 7 s: the second loop, three seconds after its start
    EXPECT_FLOAT_EQ(seen->CurrentHP(), 481.0f);
    EXPECT_EQ(hidden->CurrentHP(), 500.0f);
}
