// The offer's rarity rules, the weighted draw and what a held skill makes of a value.
#include <algorithm>
#include <typeindex>

#include "Skills/SkillsFixture.h"

using namespace Hexhold;

namespace {
// Compares pointers, so two skills with equal fields still count as different ones.
bool Holds(const SkillList& list, const std::shared_ptr<BasicSkillInfo>& skill) {
    return std::find(list.begin(), list.end(), skill) != list.end();
}

// A skill of class T named after its class, its fields set by `set`.
template <class T, class Set>
std::shared_ptr<BasicSkillInfo> With(Set set) {
    auto skill = std::make_shared<T>();
    // The class name labels the row in a failure message.
    skill->Name = skill->TypeName();
    set(*skill);
    // Returned as the base type, so rows of different classes fit into one array.
    return skill;
}
}  // namespace

// Drawing an offer can also change the held list, so both are checked after each call. Each pool
// leaves a single candidate, which makes the random result certain.
TEST_F(SkillsFixture, AHeldTierKeepsItselfAndLowerTiersOffTheOfferAndGoesWhenAHigherOneIsDrawn) {
    auto common = Skill<DamageBoostInfo>("Common", Rarity::Common);
    auto rare = Skill<DamageBoostInfo>("Rare", Rarity::Rare);
    auto epic = Skill<DamageBoostInfo>("Epic", Rarity::Epic);
    auto other = Skill<FireRateBoostInfo>("Other");
    skills->PlayerAcquiredSkills = {rare};

    // Only another class on offer: the held tier stays.
    config->balanceConfig.AllSkills = {common, rare, other};
    // The common tier is below the held rare one and the rare tier is held itself, so three
    // requested cards shrink to one.
    EXPECT_EQ(skills->GetRandomAvaliableSkills(3), SkillList{other});
    EXPECT_TRUE(Holds(skills->PlayerAcquiredSkills, rare));

    // The higher tier is drawn: the held one leaves at once, whether it is then picked or not.
    config->balanceConfig.AllSkills = {common, rare, epic};
    EXPECT_EQ(skills->GetRandomAvaliableSkills(3), SkillList{epic});
    EXPECT_TRUE(skills->PlayerAcquiredSkills.empty());
}

// The request equals the size of the pool, so every entry must appear whatever the order of the
// draw.
TEST_F(SkillsFixture, TheThreeOneTimeClassesAreOfferedAgainAndAgainAndNeverTakeHeldSkills) {
    auto coins = Skill<InfiniteGainCoinsInfo>("Coins", Rarity::Common);
    auto coinsMore = Skill<InfiniteGainCoinsInfo>("More coins", Rarity::Rare);
    auto heal = Skill<InfiniteRestoreBaseHpInfo>("Heal");
    auto income = Skill<InfinitePassiveIncomeBoostInfo>("Income");
    config->balanceConfig.AllSkills = {coins, coinsMore, heal, income};
    // The rare coins are held twice and the common ones are a lower tier of the same class. The
    // tier rule would keep both off the offer, but these classes are exempt from it.
    skills->PlayerAcquiredSkills = {coinsMore, coinsMore, heal, income};
    const SkillList offer = skills->GetRandomAvaliableSkills(4);
    EXPECT_EQ(offer.size(), 4u);
    for (const auto& skill : config->balanceConfig.AllSkills) EXPECT_TRUE(Holds(offer, skill)) << skill->Name;
    // Duplicates count separately, and drawing a skill of a held class removes none of the four.
    EXPECT_EQ(skills->PlayerAcquiredSkills.size(), 4u);
}

// A drawn skill is not put back: two entries cannot fill three cards, and neither is repeated to
// make up the number.
TEST_F(SkillsFixture, AnOfferIsDistinctAndShorterWhenThePoolRunsOut) {
    auto a = Skill<DamageBoostInfo>("A");
    auto b = Skill<ExtraCoinsOnKillInfo>("B");
    config->balanceConfig.AllSkills = {a, b};
    const SkillList offer = skills->GetRandomAvaliableSkills(3);
    ASSERT_EQ(offer.size(), 2u);
    EXPECT_NE(offer[0], offer[1]);
    config->balanceConfig.AllSkills.clear();
    EXPECT_TRUE(skills->GetRandomAvaliableSkills(3).empty());
}

TEST(SkillsManager, ADrawLandsOnTheFirstEntryWhoseRunningWeightReachesIt) {
    const SkillList pool = {std::make_shared<DamageBoostInfo>(), std::make_shared<FireRateBoostInfo>(),
                            std::make_shared<RangeBoostInfo>()};
    // The running weights are 1, 2 and 4. A value equal to a running weight still belongs to that
    // entry, so 1.0 gives the first and 2.0 the second, while 2.01 falls to the third. 4.5 is
    // beyond the total and gives null.
    pool[2]->WeightOfDropping = 2;  // weights 1, 1, 2: total 4
    const struct {
        float r;
        int entry;  // -1: none, the caller draws uniformly instead
    } cases[] = {{0.0f, 0}, {1.0f, 0}, {1.5f, 1}, {2.0f, 1}, {2.01f, 2}, {4.0f, 2}, {4.5f, -1}};
    for (const auto& c : cases) {
        const auto drawn = SkillsManager::EntryAt(pool, c.r);
        EXPECT_EQ(drawn, c.entry < 0 ? nullptr : pool[static_cast<size_t>(c.entry)]) << "r = " << c.r;
    }
}

TEST_F(SkillsFixture, AHeldSkillChangesTheValuesOfItsRow) {
    const struct {
        std::shared_ptr<BasicSkillInfo> skill;
        // Range, coins and reveal radius are added, as in 3 + 2 = 5. Boosts raise by a percentage,
        // 10 with 50% becoming 15, and discounts lower by one, 10 with 25% becoming 7.5. The
        // critical shot skill is held but leaves its value at 10.
        float from, to;
    } rows[] = {{With<RangeBoostInfo>([](auto& s) { s.AdditionalRange = 2; }), 3, 5},
                {With<DamageBoostInfo>([](auto& s) { s.Percent = 50; }), 10, 15},
                {With<FireRateBoostInfo>([](auto& s) { s.Percent = 20; }), 10, 12},
                {With<ExtraExpOnKillInfo>([](auto& s) { s.Percent = 10; }), 10, 11},
                {With<ExtraCoinsOnKillInfo>([](auto& s) { s.Coins = 3; }), 2, 5},
                {With<BuildDiscountInfo>([](auto& s) { s.Percent = 25; }), 10, 7.5f},
                {With<HexUnlockDiscountInfo>([](auto& s) { s.Percent = 40; }), 10, 6},
                {With<BaseTilesOpenDiscountInfo>([](auto& s) { s.Percent = 12.5f; }), 10, 8.75f},
                {With<TowersRevealExtraRadiusInfo>([](auto& s) { s.ExtraRadius = 1; }), 2, 3},
                {With<CritEveryNthShotInfo>([](auto& s) { s.N = 3; }), 10, 10}};
    for (const auto& row : rows) {
        // The class is taken from the object behind the base pointer, and it selects which held
        // skill applies to the value.
        const std::type_index type = ClassOf(*row.skill);
        EXPECT_FLOAT_EQ(skills->ModifyValueBySkillsIfPossible(row.from, type), row.from)
            << "not held: " << row.skill->Name;
        skills->PlayerAcquiredSkills = {row.skill};
        EXPECT_FLOAT_EQ(skills->ModifyValueBySkillsIfPossible(row.from, type), row.to) << row.skill->Name;
        // The next row starts with nothing held, as its first check needs.
        skills->PlayerAcquiredSkills.clear();
    }
}

// The number of held boosts multiplies the percentage of the first one: 2 x 10% turns 10 into 12.
// Summing the percentages would give 13 here.
TEST_F(SkillsFixture, PassiveIncomeBoostsStackByCountWithTheFirstPercent) {
    auto ten = Skill<InfinitePassiveIncomeBoostInfo>("Ten");
    ten->Percent = 10;
    auto twenty = Skill<InfinitePassiveIncomeBoostInfo>("Twenty");
    twenty->Percent = 20;
    skills->PlayerAcquiredSkills = {ten, twenty};
    EXPECT_FLOAT_EQ(skills->ModifyValueBySkillsIfPossible(10.0f, typeid(InfinitePassiveIncomeBoostInfo)), 12.0f);
    // The same object held again counts as one more: 3 x 10% gives 13.
    skills->PlayerAcquiredSkills.push_back(ten);
    EXPECT_FLOAT_EQ(skills->ModifyValueBySkillsIfPossible(10.0f, typeid(InfinitePassiveIncomeBoostInfo)), 13.0f);
}

TEST_F(SkillsFixture, AnAcquiredSkillIsHeldByReferenceLoggedAndAnnounced) {
    auto stun = Skill<StunChanceInfo>("Concussion", Rarity::Uncommon);
    std::vector<std::type_index> announced;
    // The signal carries the class of the skill and not the skill itself; a listener has to ask
    // the manager for the object.
    Get<OnPlayerSkillAcquiredSignal>()->AddListener(this, [&](std::type_index type) { announced.push_back(type); });
    skills->AcquireSkill(stun);
    // The very object that was acquired comes back, so later changes to its fields are seen by
    // everyone who looks it up.
    EXPECT_EQ(skills->GetPlayerSkill<StunChanceInfo>(), stun.get());
    EXPECT_EQ(announced, std::vector<std::type_index>{typeid(StunChanceInfo)});
    EXPECT_TRUE(tw->Logged("Skill acquired: Concussion (StunChanceInfo, Uncommon)"));
    skills->Reset();
    EXPECT_EQ(skills->GetPlayerSkill<StunChanceInfo>(), nullptr);
    Get<OnPlayerSkillAcquiredSignal>()->RemoveAllListeners(this);
}
