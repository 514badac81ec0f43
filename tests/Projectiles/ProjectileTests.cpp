/*
 * Checks the flight, damage and end of the projectile kinds: straight shots, area shots, arcing
 * shells and cluster bombs. The tests set the fixture's info and flags, call Fire, run frames and
 * read the recorded hits, the barrack's health or the recorded shots. Fire copies the settings
 * into the shot at launch, but passes info and hexSkill by pointer, so both must stay alive until
 * the projectile lands. RunUntilLanded watches the kind named in info alone, which matters when a
 * projectile launches others.
 */
#include <cmath>
#include <memory>

#include "Projectiles/ProjectileFixture.h"
#include "Views/TowersAndBullets/BulletClasterView.h"
#include "Views/TowersAndBullets/MortarBulletView.h"

using namespace Hexhold;
using namespace TowerTesting;
using Platform::Vector3;

TEST_F(ProjectileFixture, EveryKindHasItsOwnPoolServedByItsTemplate) {
    ASSERT_EQ(spawner->Pools.size(), 12u);
    for (BulletType type : AllBulletTypes) {
        info.BulletType = type;
        BulletView* bullet = Fire({0, 0, 0}, {1, 0, 0});
        ASSERT_NE(bullet, nullptr) << ToString(type);
        EXPECT_EQ(bullet->BulletType, type);
        // Comparing two truth values checks both directions: a mortar must have this class and no
        // other kind may have it.
        EXPECT_EQ(type == BulletType::Mortar, dynamic_cast<MortarBulletView*>(bullet) != nullptr);
        EXPECT_EQ(type == BulletType::ClusterBomb, dynamic_cast<BulletClasterView*>(bullet) != nullptr);
    }
}

TEST_F(ProjectileFixture, AStraightProjectileEndsAfterItsRangeWithoutDamage) {
    // A unit just past the end of the flight.
    StandingUnit* beyond = PlaceUnitAt({4.45f, 0, 1}, 1, 1);
    // The target at x = 9 gives only the direction; the range of 4 ends the flight.
    BulletView* bullet = Fire({0, 0, 1}, {9, 0, 1}, 10, 4);
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->DistanceToTravel(), 4.0f);
    EXPECT_EQ(bullet->Direction(), Vector3(1, 0, 0));
    Vector3 last = bullet->transform()->position();
    // The position is saved before each frame, so last holds the final place seen in flight,
    // whatever the return to the pool does to the transform. It also means the bullet reaches x =
    // 4 while still flying and ends in a later frame.
    while (bullet->IsFlying()) {
        last = bullet->transform()->position();
        tw->Frames(1);
    }
    EXPECT_NEAR(last.x, 4.0f, 1e-4f) << "it flew exactly its range";
    EXPECT_EQ(Flying(), 0u) << "back in its pool";
    EXPECT_TRUE(hitRecorder.hits.empty());
    (void)beyond;
}

TEST_F(ProjectileFixture, AProjectileStrikesTheFirstUnitItTouchesAndEndsThere) {
    StandingUnit* first = PlaceUnitAt({2, 0, 1}, 1, 1);
    StandingUnit* second = PlaceUnitAt({3, 0, 1}, 1, 1);
    // Far beyond both in one frame: the sweep still meets the first one first.
    info.BulletSpeed = 600;
    Fire({0, 0, 1}, {9, 0, 1});
    RunUntilLanded();
    ASSERT_EQ(hitRecorder.hits.size(), 1u);
    EXPECT_EQ(hitRecorder.hits[0].first, Id(first));
    EXPECT_EQ(hitRecorder.CountFor(Id(second)), 0);
}

TEST_F(ProjectileFixture, TheDamageIsTheSkillBoostTimesTheCriticalDoublingTimesTheHexFactor) {
    struct Case {
        const char* name;
        int playerBoost;  // 0: not held
        bool critical;
        int hexBoost;  // positive: DamageBoostInfo, negative: DamageDeBoostInfo, 0: none
        float expected;
    };
    const Case cases[] = {
        {"plain", 0, false, 0, 10},
        {"critical", 0, true, 0, 20},
        {"player boost 50", 50, false, 0, 15},
        {"hex boost 20", 0, false, 20, 12},
        {"boost 50, critical, hex cut 20: 10 x 1.5 x 2 x 0.8", 50, true, -20, 24},
    };
    for (const Case& c : cases) {
        // Held skills and recorded hits outlive a case, so both are emptied first; otherwise an
        // earlier boost would multiply into the next result.
        skills->PlayerAcquiredSkills.clear();
        hitRecorder.hits.clear();
        if (c.playerBoost != 0) {
            auto boost = std::make_shared<DamageBoostInfo>();
            boost->Percent = c.playerBoost;
            Hold(boost);
        }
        // The shot gets a raw pointer to one of these two, so they are declared in the loop body,
        // where they live until the projectile has landed.
        auto up = std::make_shared<DamageBoostInfo>();
        auto down = std::make_shared<DamageDeBoostInfo>();
        up->Percent = c.hexBoost;
        down->Percent = -c.hexBoost;
        // The sign picks the skill: -20 selects down, whose percent was negated back to 20, giving
        // the factor 0.8. The casts give both branches one pointer type.
        hexSkill = c.hexBoost > 0   ? static_cast<const BasicSkillInfo*>(up.get())
                   : c.hexBoost < 0 ? static_cast<const BasicSkillInfo*>(down.get())
                                    : nullptr;
        critical = c.critical;
        StandingUnit* unit = PlaceUnitAt({2, 0, 1}, 1, 1);
        Fire({0, 0, 1}, {9, 0, 1}, 10);
        RunUntilLanded();
        ASSERT_EQ(hitRecorder.hits.size(), 1u) << c.name;
        EXPECT_EQ(hitRecorder.hits[0].first, Id(unit)) << c.name;
        EXPECT_NEAR(hitRecorder.hits[0].second, c.expected, 1e-4f) << c.name;
        // Each case places its unit on the same spot, so the old one has to leave both the list
        // and the scene.
        enemies->AttackingUnits.clear();
        Platform::Destroy(unit->gameObject());
        tw->Frames(1);
    }
}

// Adds an area skill and the barrack at (6, 6) as a second kind of target. Holding the skill is
// not enough for an area shot: tests that want one set areaShot by hand instead of firing N times.
class AreaShotFixture : public ProjectileFixture {
protected:
    void SetUp() override {
        ProjectileFixture::SetUp();
        area = std::make_shared<AoEOnNthShotInfo>();
        area->N = 2;
        area->DamageMultiplier = 0.5f;
        area->ExplosionRadius = 2;
        barrack = BarrackAt(6, 6);
        ASSERT_NE(barrack, nullptr);
        at = barrack->transform()->position() * Vector3(1, 0, 1);
        startHp = barrack->Hp();
        // The tests take at most 10 health, so this margin keeps the barrack alive and its loss
        // exact.
        ASSERT_GT(startHp, 100.0f);
    }
    std::shared_ptr<AoEOnNthShotInfo> area;
    EnemyBarracksView* barrack = nullptr;
    Vector3 at{0.0f};
    float startHp = 0;
};

TEST_F(AreaShotFixture, AnAreaShotHurtsEveryUnitAndBarrackNearItsFirstContactAndEndsThere) {
    Hold(area);
    areaShot = true;
    // The blast is centred near this unit. The barrack is 1.2 away and near is 1.0 away, both
    // inside the radius of 2, while far is 2.9 away.
    StandingUnit* struck = PlaceUnitAt(at + Vector3(-1.2f, 0, 0), 1, 1);  // met first, coming from the left
    StandingUnit* near = PlaceUnitAt(at + Vector3(-1.2f, 0, 1.0f), 1, 1);
    StandingUnit* far = PlaceUnitAt(at + Vector3(-1.2f, 0, -2.9f), 1, 1);
    Fire(at + Vector3(-4, 0, 0), at, 10);
    RunUntilLanded();
    // The unit that was hit also gets 10 x 0.5 = 5, not the full damage of a direct strike.
    EXPECT_FLOAT_EQ(hitRecorder.DamageTo(Id(struck)), 5.0f);
    EXPECT_FLOAT_EQ(hitRecorder.DamageTo(Id(near)), 5.0f);
    EXPECT_EQ(hitRecorder.CountFor(Id(far)), 0) << "beyond the blast";
    EXPECT_FLOAT_EQ(barrack->Hp(), startHp - 5.0f) << "the barrack is closer than 2";
    EXPECT_EQ(Flying(), 0u);
    EXPECT_FALSE(tw->Logged("already been released")) << "released once although it ended twice";
}

TEST_F(AreaShotFixture, AnAreaShotWhoseFirstContactIsABarrackDoesNotExplode) {
    Hold(area);
    areaShot = true;
    auto cut = std::make_shared<DamageDeBoostInfo>();
    // The numbers tell the outcomes apart: plain damage takes 10, the hex cut would leave 8 and
    // the area multiplier 5.
    cut->Percent = 20;
    hexSkill = cut.get();
    // Only 1.0 from the barrack, so a blast of radius 2 there would have reached it.
    StandingUnit* beside = PlaceUnitAt(at + Vector3(0, 0, 1.0f), 1, 1);
    Fire(at + Vector3(-4, 0, 0), at + Vector3(4, 0, 0), 10);
    RunUntilLanded();
    EXPECT_FLOAT_EQ(barrack->Hp(), startHp - 10.0f) << "the plain damage, without the hex factor";
    EXPECT_EQ(hitRecorder.CountFor(Id(beside)), 0);
}

TEST_F(AreaShotFixture, AKindThatExplodesOnHitUsesItsOwnRadiusAndFullDamage) {
    // The skill is held, but areaShot stays false. The kind's own blast has radius 1 and keeps all
    // 10 damage, where the skill would use radius 2 and deal 5.
    Hold(area);
    info.ExplodeOnHit = true;
    info.ExplosionRadius = 1.0f;
    StandingUnit* struck = PlaceUnitAt({2, 0, 1}, 1, 1);
    StandingUnit* near = PlaceUnitAt({2, 0, 1.5f}, 1, 1);
    // 1.6 from the struck unit, between the two radii, so it shows which one was used.
    StandingUnit* outside = PlaceUnitAt({2, 0, 2.6f}, 1, 1);
    Fire({0, 0, 1}, {9, 0, 1}, 10);
    RunUntilLanded();
    EXPECT_FLOAT_EQ(hitRecorder.DamageTo(Id(struck)), 10.0f);
    EXPECT_FLOAT_EQ(hitRecorder.DamageTo(Id(near)), 10.0f);
    EXPECT_EQ(hitRecorder.CountFor(Id(outside)), 0) << "the skill's wider radius does not apply";
}

TEST_F(AreaShotFixture, APlainProjectileDamagesABarrackItMeets) {
    Fire(at + Vector3(-4, 0, 0), at + Vector3(4, 0, 0), 7);
    RunUntilLanded();
    EXPECT_FLOAT_EQ(barrack->Hp(), startHp - 7.0f);
    // A plain hit on a barrack lowers its health without reaching the hit recorder, so health is
    // the value to check here.
    EXPECT_TRUE(hitRecorder.hits.empty());
}

TEST_F(ProjectileFixture, AnArcingShellFliesItsTimeOverEverythingAndExplodesWhereItAimed) {
    info.BulletType = BulletType::Mortar;
    // For a shell the speed sets the duration, 1 / 0.5 = 2 s, whatever the distance.
    info.BulletSpeed = 0.5f;  // two seconds of flight
    info.ExplodeOnHit = true;
    info.ExplosionRadius = 0.8f;
    StandingUnit* underway = PlaceUnitAt({2, 0, 1}, 1, 1);
    StandingUnit* target = PlaceUnitAt({4, 0, 1.3f}, 1, 1);
    // The aim is 4 away and the range is 3, yet the shell is expected to arrive: range does not
    // cut an arc short.
    auto* shell = dynamic_cast<MortarBulletView*>(Fire({0, 0, 1}, {4, 0, 1}, 10, 3));
    ASSERT_NE(shell, nullptr);
    tw->Seconds(1.0);
    EXPECT_NEAR(shell->transform()->position().x, 2.0f, 0.05f);
    EXPECT_GT(shell->transform()->position().y, 1.0f) << "high over the unit underway";
    EXPECT_TRUE(hitRecorder.hits.empty());
    // 2.05 s in all, just past the landing. The target is 0.3 from the aimed point, inside the
    // blast of 0.8; the unit underway is 2 away.
    tw->Seconds(1.05);
    EXPECT_EQ(Flying(), 0u);
    EXPECT_EQ(hitRecorder.CountFor(Id(underway)), 0);
    EXPECT_FLOAT_EQ(hitRecorder.DamageTo(Id(target)), 10.0f);
}

TEST_F(ProjectileFixture, AShellThatDoesNotExplodeDealsNoDamage) {
    info.BulletType = BulletType::Mortar;
    info.BulletSpeed = 2;
    // The unit stands exactly where the shell lands, so only the missing explosion can spare it.
    PlaceUnitAt({4, 0, 1}, 1, 1);
    Fire({0, 0, 1}, {4, 0, 1});
    RunUntilLanded();
    EXPECT_TRUE(hitRecorder.hits.empty());
}

TEST_F(ProjectileFixture, AClusterBombScattersTwoShellsWhereItEnds) {
    info.BulletType = BulletType::ClusterBomb;
    info.ExplodeOnHit = true;
    info.ExplosionRadius = 0.5f;
    critical = true;
    // With a range of 2 and nothing in its way, the bomb ends at x = 2 without a contact and must
    // still scatter.
    auto* bomb = dynamic_cast<BulletClasterView*>(Fire({0, 0, 1}, {9, 0, 1}, 12, 2));
    ASSERT_NE(bomb, nullptr);
    // This returns when the bomb is gone; its fragments are of another kind and are still in the
    // air.
    RunUntilLanded();
    ASSERT_EQ(shotRecorder.shots.size(), 3u) << "the bomb's shot and its two fragments";
    const Vector3 burst = shotRecorder.shots[1].startPos;
    EXPECT_NEAR(burst.x, 2.0f, 1e-4f);
    EXPECT_EQ(spawner->ActiveCount(BulletType::Shell), 2u) << "the fragments fly from the Shell pool";
    // Shot 0 is the bomb's own, so the fragments start at 1.
    for (size_t i = 1; i < 3; ++i) {
        const TowerShotModel& fragment = shotRecorder.shots[i];
        EXPECT_EQ(fragment.BulletType, BulletType::Shell);
        ASSERT_NE(fragment.towerInfo, nullptr);
        // The info must name Shell as well; handing on the bomb's own, which names ClusterBomb,
        // would fail here.
        EXPECT_EQ(fragment.towerInfo->BulletType, BulletType::Shell);
        EXPECT_EQ(fragment.startPos, burst);
        EXPECT_EQ(fragment.targetPos.y, burst.y);
        EXPECT_NEAR(glm::distance(fragment.targetPos, burst), bomb->radius, 1e-4f);
        // Half of the undoubled 12. The critical flag travels separately and doubles the 6 once,
        // on the hit.
        EXPECT_EQ(fragment.Damage, 6.0f) << "half the bomb's";
        EXPECT_EQ(fragment.Range, bomb->ShellRange());
        EXPECT_TRUE(fragment.isCriticalShot);
        EXPECT_FALSE(fragment.isAOESkillShot);
    }
    // Equal and opposite offsets from the burst add up to zero.
    EXPECT_NEAR(glm::length((shotRecorder.shots[1].targetPos - burst) + (shotRecorder.shots[2].targetPos - burst)),
                0.0f, 1e-4f)
        << "opposite directions";
    // A fragment that meets a unit bursts like the bomb.
    StandingUnit* unit = PlaceUnitAt(shotRecorder.shots[1].targetPos, 1, 1);
    // RunUntilLanded would return at once here, as no bomb flies any more, so a fixed time covers
    // the fragments' flight.
    tw->Seconds(1.0);
    EXPECT_FLOAT_EQ(hitRecorder.DamageTo(Id(unit)), 12.0f) << "6, doubled as the bomb's shot was critical";
    EXPECT_EQ(spawner->ActiveCount(BulletType::Shell), 0u);
}
