/*
 * Checks what a freshly spawned unit starts with: its statistics, its template's parts and its
 * looks. A parameterised test sets a level's multipliers, spawns a unit and compares it with
 * worked figures. The others go through unit kinds in the balance configuration, then through
 * instantiated templates compared with the look of their kind, and last through the geometry of
 * the elite ring and the speedling's mesh. They run no frames, so they see units as they start
 * out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "Platform/Physics/LayerMask.h"
#include "Platform/Physics/SphereCollider.h"
#include "Platform/Rendering/Meshes.h"
#include "Platform/Rendering/ParticleEffect.h"
#include "UnitFixture.h"
#include "Views/AnimationEventsCaller.h"

using namespace Hexhold;
using namespace UnitTesting;

namespace {

// The first four numbers are inputs and the last three the expected results. The wave multiplier
// acts on HP alone and on top of the level's: the repeated last wave gives 20 * 1.5 * 2 = 60 HP,
// while speed stays 3 * 1.2 = 3.6 and damage 10 * 2 = 20.
struct StatsCase {
    const char* name;
    float hpMultiplier, speedMultiplier, damageMultiplier, waveHpMultiplier;
    float hp, speed, damage;
};

class UnitStatsTest : public UnitFixture, public ::testing::WithParamInterface<StatsCase> {};

}  // namespace

// HP 20, Speed 3, AttackDamage 10 before the level's multipliers.
INSTANTIATE_TEST_SUITE_P(Levels, UnitStatsTest,
                         ::testing::Values(StatsCase{"PlainLevel", 1, 1, 1, 1, 20, 3, 10},
                                           StatsCase{"HardLevel", 1.5f, 1.2f, 2, 1, 30, 3.6f, 20},
                                           StatsCase{"RepeatedLastWave", 1.5f, 1.2f, 2, 2, 60, 3.6f, 20}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(UnitStatsTest, TheLevelsMultipliersShapeTheUnitsStatistics) {
    const StatsCase& c = GetParam();
    LoadMap(CorridorMap());
    // The multipliers must be in place before Spawn, because the unit works out its statistics
    // when it is given its life.
    Level().HPMultiplier = c.hpMultiplier;
    Level().EnemySpeedMultiplier = c.speedMultiplier;
    Level().BaseDamageMultiplier = c.damageMultiplier;
    AttackingUnitView* unit = Spawn(Stats(UnitType::Normal), Column(9, 0), nullptr, c.waveHpMultiplier);
    EXPECT_FLOAT_EQ(unit->StartHP(), c.hp);
    EXPECT_FLOAT_EQ(unit->CurrentHP(), c.hp);
    EXPECT_FLOAT_EQ(unit->CurrentSpeed(), c.speed);
    EXPECT_FLOAT_EQ(unit->CurrentDamage(), c.damage);
    EXPECT_EQ(unit->UnitType(), UnitType::Normal);
    EXPECT_EQ(unit->CurrentFieldHex(), Cell(0, 9));
    EXPECT_EQ(unit->CurrentPoint(), 0);
}

TEST_F(UnitFixture, TheBalanceConfigurationDescribesEveryKindSoundly) {
    const BalanceConfig& balance = config->BalanceConfig();
    for (UnitType type : AllUnitTypes) {
        const UnitInfo* info = balance.GetUnitInfo(type);
        // An ASSERT, since the checks below follow the pointer.
        ASSERT_NE(info, nullptr) << ToString(type);
        EXPECT_GT(info->HP, 0) << ToString(type);
        EXPECT_GT(info->Speed, 0) << ToString(type);
        // Zero is allowed for damage but not for HP or speed: a kind may be harmless, but it has
        // to live and move.
        EXPECT_GE(info->AttackDamage, 0) << ToString(type);
    }
    EXPECT_GE(balance.TimeToDestroyTower, TowerDestroyingUnitView::AimClipsDuration)
        << "the destroyer's aim countdown would start below zero";
}

// Compares a copy of each template with what LookOf says about its kind. Parts found only on some
// kinds, such as the attack state and the ring, are checked both ways, so they must also be
// missing where they don't belong.
TEST_F(UnitFixture, EveryKindHasATemplateWithItsBodyColliderAndClips) {
    const int enemyLayer = Platform::LayerMask::NameToLayer("Enemy");
    for (UnitType type : AllUnitTypes) {
        SCOPED_TRACE(ToString(type));
        const UnitTemplates::Look look = UnitTemplates::LookOf(type);
        Platform::GameObject* go = UnitTemplates::Get(type)->Instantiate(unitsRoot);
        EXPECT_EQ(UnitTemplates::Get(type), UnitTemplates::Get(type)) << "one template per kind";
        EXPECT_EQ(go->tag, "Enemy");
        EXPECT_EQ(go->layer(), enemyLayer);
        auto* collider = go->GetComponent<Platform::SphereCollider>();
        ASSERT_NE(collider, nullptr);
        EXPECT_FLOAT_EQ(collider->radius(), look.ColliderRadius);

        auto* unit = go->GetComponent<AttackingUnitView>();
        ASSERT_NE(unit, nullptr);
        const bool destroyer = type == UnitType::TowerDestroyer;
        // The component's class has to match the kind in both directions. The static_cast further
        // down relies on this.
        EXPECT_EQ(dynamic_cast<TowerDestroyingUnitView*>(unit) != nullptr, destroyer);
        ASSERT_NE(unit->meshRenderer, nullptr);
        EXPECT_EQ(unit->meshRenderer->mesh, look.Mesh);
        EXPECT_EQ(unit->meshRenderer->color, look.Color);
        ASSERT_NE(unit->animator, nullptr);
        ASSERT_NE(unit->AnimationEventsCaller, nullptr);
        EXPECT_EQ(unit->AnimationEventsCaller->gameObject(), unit->animator->gameObject())
            << "the clips' events reach the caller on the animator's object";
        ASSERT_NE(unit->animator->Controller(), nullptr);
        // An empty string means that the controller found nothing to report.
        EXPECT_EQ(unit->animator->Controller()->Validate(), "");
        EXPECT_TRUE(unit->animator->HasState(UnitTemplates::DeathState));
        EXPECT_EQ(unit->animator->HasState(UnitTemplates::AttackState), destroyer);
        ASSERT_NE(unit->mesh, nullptr);
        ASSERT_NE(unit->shadow, nullptr);
        ASSERT_NE(unit->stunFxPoint, nullptr);
        ASSERT_NE(unit->stunFxTemplate, nullptr);
        EXPECT_FALSE(unit->stunFxTemplate->activeSelf()) << "the stun effect waits hidden";
        // Find gives null when there is no such child, so the ring must exist exactly on the elite
        // kinds.
        EXPECT_EQ(unit->mesh->transform()->Find("EliteRing") != nullptr, look.Elite);
        EXPECT_EQ(unit->GetMediator() != nullptr, true) << "the unit is mediated";
        if (destroyer) {
            auto* d = static_cast<TowerDestroyingUnitView*>(unit);
            EXPECT_NE(dynamic_cast<TowerDestroyingUnitMediator*>(unit->GetMediator()), nullptr);
            ASSERT_NE(d->aimSpriteAnimator, nullptr);
            EXPECT_TRUE(d->aimSpriteAnimator->HasState(UnitTemplates::AimFireState));
            ASSERT_NE(d->pointerAnimationEventCaller, nullptr);
            ASSERT_NE(d->shootFX, nullptr);
            EXPECT_FALSE(d->shootFX->activeSelf());
        } else {
            EXPECT_NE(dynamic_cast<AttackingUnitMediator*>(unit->GetMediator()), nullptr);
        }
    }
}

TEST_F(UnitFixture, EliteKindsKeepTheirBaseShapeDarkerWithAGoldRing) {
    const std::pair<UnitType, UnitType> pairs[] = {{UnitType::Speedling, UnitType::SpeedlingElite},
                                                   {UnitType::Brute, UnitType::BruteElite},
                                                   {UnitType::Normal, UnitType::NormalElite}};
    for (auto [plain, elite] : pairs) {
        const UnitTemplates::Look a = UnitTemplates::LookOf(plain), b = UnitTemplates::LookOf(elite);
        EXPECT_EQ(a.Mesh, b.Mesh);
        EXPECT_FALSE(a.Elite);
        EXPECT_TRUE(b.Elite);
        // Darker is measured by the sum of the three colour channels, so a single channel may
        // still be brighter.
        EXPECT_LT(b.Color.r + b.Color.g + b.Color.b, a.Color.r + a.Color.g + a.Color.b);
    }
    // The ring lies flat around the body whatever the body's turn and scale: its axis is the
    // unit's vertical and it is as wide as asked in both flat directions.
    for (UnitType elite : {UnitType::SpeedlingElite, UnitType::BruteElite, UnitType::NormalElite}) {
        SCOPED_TRACE(ToString(elite));
        Platform::GameObject* go = UnitTemplates::Get(elite)->Instantiate(unitsRoot);
        Platform::Transform* ring = go->GetComponent<AttackingUnitView>()->mesh->transform()->Find("EliteRing");
        ASSERT_NE(ring, nullptr);
        // In this matrix the columns 0 to 2 are the ring's axes in world space with their scale,
        // and column 3 is its position. Measuring here takes in whatever turn and scale the body
        // adds.
        const Platform::Matrix4 m = ring->localToWorldMatrix();
        const Platform::Vector3 x(m[0]), y(m[1]), z(m[2]);
        EXPECT_NEAR(glm::length(x), glm::length(z), 1e-4f);
        // The absolute value lets the ring's axis point up or down, since it lies flat either way.
        EXPECT_NEAR(std::fabs(glm::normalize(y).y), 1.0f, 1e-4f);
        EXPECT_NEAR(glm::length(y), 0.04f, 1e-4f);
        // The unit is not moved after it is instantiated, so the ring's world height can be
        // compared directly with the body's height.
        EXPECT_NEAR(Platform::Vector3(m[3]).y, UnitTemplates::LookOf(elite).BodyHeight, 1e-4f);
    }
    // The speedling's dart points along the unit's heading, its local -z: its nose reaches
    // further forward than its back reaches behind.
    const Platform::MeshData dart = Platform::Meshes::Build(UnitTemplates::LookOf(UnitType::Speedling).Mesh);
    // Both start at 0, the mesh's origin, and widen to the lowest and highest z. The nose must
    // reach 0.5 forward and the back less than 0.35 behind, so a dart built the wrong way round
    // fails.
    float nose = 0.0f, back = 0.0f;
    for (const Platform::MeshVertex& v : dart.vertices) {
        nose = std::min(nose, v.position.z);
        back = std::max(back, v.position.z);
    }
    EXPECT_NEAR(nose, -0.5f, 1e-4f);
    EXPECT_LT(back, 0.35f);
}
