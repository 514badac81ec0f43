/*
 * Exercises one map cell at a time: its price tag, visibility states, flip animation, highlight,
 * tower, tutorial steps and the skill it draws when asked. A state change raises the cell's own
 * signal and starts a flip, and an event part-way through the flip repaints the cell; where
 * rotation is blocked or the cell is inactive, the repaint comes at once. The fixture counts
 * signals, so tests can tell a real change from a repeated one. The last tests cover the weighted
 * skill draw, which shares a cooldown kept in the skills manager.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "InGameSkills.h"
#include "Options/Config.h"
#include "Platform/Random.h"
#include "Platform/Rendering/TextMesh.h"
#include "Platform/Transform.h"
#include "TestHexMap.h"
#include "TestWorld.h"
#include "Views/FieldHexMediator.h"
#include "Views/RotationAnimationCallback.h"

using namespace Hexhold;
using MapTesting::FakeTower;
using MapTesting::MapServices;
using MapTesting::TestHexMap;

namespace {
// Counts the dispatches of one cell's own signal.
struct SignalCounter {
    int count = 0;
    void OnChanged() { ++count; }
};

// Members are built in the order they are declared: the world comes first, then the services, then
// the map, which takes its hex manager from those services. Reordering them would hand the map an
// object that does not exist yet.
struct CellFixture {
    TestWorld tw;
    MapServices services;
    TestHexMap map{*services.hexManager};
    FieldHex* hex = nullptr;
    SignalCounter counter;

    // The listener is attached right after the cell is made, so the count covers whatever a test
    // does to it. Tests that expect fog or a pass through the visible state rely on a new cell
    // being closed.
    explicit CellFixture(HexType type = HexType::Empty) {
        hex = map.AddCell(0, 0, type);
        hex->OnVisibilityStateChangedSignal.AddListener(&counter, &SignalCounter::OnChanged);
    }
    // Lets the flip animation reach its event.
    void FinishFlips() { tw.Seconds(0.5); }
};
}  // namespace

TEST(FieldHex, PriceTruncatesKeepsItsFloorAndLabelsTheCoin) {
    CellFixture f;
    // The fraction is cut off, not rounded: 12.9 becomes 12.
    f.hex->UpdatePrice(12.9f, 0);
    EXPECT_EQ(f.hex->Price(), 12);
    EXPECT_EQ(f.hex->BasePrice(), 0);
    EXPECT_EQ(f.hex->priceText.Text, "<sprite index=0>12");
    // The second argument is the floor. It goes up to 20 here, so the next call's 5 is lifted to
    // 20 although that call passes a floor of 0.
    f.hex->UpdatePrice(20.0f, 20);
    f.hex->UpdatePrice(5.0f, 0);
    EXPECT_EQ(f.hex->Price(), 20);
    EXPECT_EQ(f.hex->BasePrice(), 20);
    f.hex->UpdatePrice(31.7f, 10);  // the floor is only ever raised
    EXPECT_EQ(f.hex->Price(), 31);
    EXPECT_EQ(f.hex->BasePrice(), 20);
    // A negative price is held at the floor as well, and the label shows the held value, not the
    // one passed in.
    f.hex->UpdatePrice(-3.9f, 0);
    EXPECT_EQ(f.hex->Price(), 20);
    EXPECT_EQ(f.hex->priceText.Text, "<sprite index=0>20");

    // Colour, coin sprite and font switch together, so an unaffordable price differs in more than
    // its colour.
    f.hex->UpdatePriceColor(false);
    EXPECT_EQ(f.hex->priceText.Color, f.hex->greyCoinColor);
    EXPECT_EQ(f.hex->priceText.SpriteAsset, f.hex->greyCoin);
    EXPECT_EQ(f.hex->priceText.Font, f.hex->notEnoughCoinsPriceFont);
    f.hex->UpdatePriceColor(true);
    EXPECT_EQ(f.hex->priceText.Color, Platform::Color(1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f));
    EXPECT_EQ(f.hex->priceText.SpriteAsset, f.hex->normalCoin);
    EXPECT_EQ(f.hex->priceText.Font, f.hex->normalPriceFont);
}

TEST(FieldHex, StateChangesRaiseTheCellsOwnSignalOncePerChange) {
    using S = HexVisibilityState;
    struct Case {
        const char* name;
        S initial;
        std::function<void(FieldHex&)> act;
        S expected;
        int signals;
    };
    // An offer to a closed cell counts two signals because it first makes the cell visible and
    // then offers it. A highlight counts one although the state stays the same, so listeners
    // cannot take a signal as proof of a new state.
    const Case cases[] = {
        {"closed revealed", S::Closed, [](FieldHex& h) { h.SetVisible(false); }, S::Visible, 1},
        {"visible revealed again", S::Visible, [](FieldHex& h) { h.SetVisible(false); }, S::Visible, 0},
        {"offered cell forced visible", S::CanBePurchased, [](FieldHex& h) { h.SetVisible(true); }, S::Visible, 1},
        {"offered cell not forced", S::CanBePurchased, [](FieldHex& h) { h.SetVisible(false); }, S::CanBePurchased, 0},
        {"closed offered passes through visible", S::Closed, [](FieldHex& h) { h.SetAvailableForPurchasing(10); },
         S::CanBePurchased, 2},
        {"visible offered", S::Visible, [](FieldHex& h) { h.SetAvailableForPurchasing(10); }, S::CanBePurchased, 1},
        {"offered again", S::CanBePurchased, [](FieldHex& h) { h.SetAvailableForPurchasing(10); }, S::CanBePurchased,
         0},
        {"bought", S::CanBePurchased, [](FieldHex& h) { h.SetPurchased(); }, S::Purchased, 1},
        {"closed opened for free", S::Closed, [](FieldHex& h) { h.SetPurchased(); }, S::Purchased, 1},
        {"bought again", S::Purchased, [](FieldHex& h) { h.SetPurchased(); }, S::Purchased, 0},
        {"highlight only", S::Purchased, [](FieldHex& h) { h.HighLight(true, false); }, S::Purchased, 1},
    };
    for (const Case& c : cases) {
        CellFixture f;
        // Setting the initial state raises no signal. The repeated cases prove it: they start from
        // a set state and still expect 0.
        f.hex->InitVisibilityState(c.initial);
        c.act(*f.hex);
        EXPECT_EQ(f.hex->VisibilityState(), c.expected) << c.name;
        EXPECT_EQ(f.counter.count, c.signals) << c.name;
    }
}

TEST(FieldHex, EachCellHasItsOwnSignal) {
    CellFixture f;
    FieldHex* other = f.map.AddCell(1, 0);
    SignalCounter otherCounter;
    other->OnVisibilityStateChangedSignal.AddListener(&otherCounter, &SignalCounter::OnChanged);
    // Only the second cell changes; a signal shared between cells would raise both counters.
    other->SetVisible(false);
    EXPECT_EQ(f.counter.count, 0);
    EXPECT_EQ(otherCounter.count, 1);
    EXPECT_NE(&other->OnVisibilityStateChangedSignal, &f.hex->OnVisibilityStateChangedSignal);
}

TEST(FieldHex, EveryChangeFlipsAndTheFlipsEventRepaints) {
    CellFixture f;
    // Copied before the change, so that the material can be shown to stay the same until the
    // flip's event arrives.
    const HexMaterial fog = f.hex->MeshRenderer.Material;
    f.hex->SetAvailableForPurchasing(10);  // two changes: two flips
    EXPECT_EQ(f.hex->rotationAnimator.Plays, 2);
    // The price tag appears at once, while the cell's material waits for the flip.
    EXPECT_TRUE(f.hex->priceText.Active);
    EXPECT_EQ(f.hex->MeshRenderer.Material, fog);  // repainted part-way through the flip
    f.FinishFlips();
    EXPECT_EQ(f.hex->MeshRenderer.Material, f.hex->greyMaterial);

    f.hex->SetPurchased();
    f.FinishFlips();
    EXPECT_EQ(f.hex->MeshRenderer.Material, f.hex->greenMaterial);
    EXPECT_FALSE(f.hex->priceText.Active);
    EXPECT_EQ(f.hex->rotationAnimator.Plays, 3);

    f.hex->SetPurchased();  // the same state again: no signal, no flip
    EXPECT_EQ(f.hex->rotationAnimator.Plays, 3);
    // Two changes for the offer and one for the purchase make 3; the repeated purchase adds none.
    EXPECT_EQ(f.counter.count, 3);
}

// The tutorial's first stages stand still while the player buys cells: the flip, and the look it
// brings, play in real time.
TEST(FieldHex, ACellBoughtWhileTheGameStandsStillShowsAsOwned) {
    CellFixture f;
    f.hex->InitVisibilityState(HexVisibilityState::Visible);
    // The offer is finished while time still runs, so the purchase's flip is the only one that has
    // to play with the clock stopped.
    f.hex->SetAvailableForPurchasing(10);
    f.FinishFlips();
    // Scaled time stands still from here on. A flip driven by it would never reach its event, and
    // the cell would keep its grey look and its price tag.
    Platform::Time::SetTimeScale(0.0f);
    f.hex->SetPurchased();
    f.FinishFlips();
    // The time scale is global, so it is put back before the checks; otherwise later tests could
    // run with a stopped clock.
    Platform::Time::SetTimeScale(1.0f);
    EXPECT_EQ(f.hex->MeshRenderer.Material, f.hex->greenMaterial);
    EXPECT_FALSE(f.hex->priceText.Active) << "the price tag goes with the purchase";
    EXPECT_FALSE(f.hex->LookParts().PriceLabel->enabled());
    EXPECT_EQ(f.hex->LookParts().Look->localRotation(), Platform::Quaternion(1.0f, 0.0f, 0.0f, 0.0f))
        << "the flip has played to its end";
}

TEST(FieldHex, BlockedRotationRepaintsAtOnce) {
    CellFixture f;
    // Set before the first change, because the choice between a flip and an immediate repaint is
    // made as the state changes.
    f.services.hexManager->BlockHexRotation = true;
    f.hex->SetVisible(false);
    EXPECT_EQ(f.hex->MeshRenderer.Material, f.hex->greyMaterial);
    f.hex->SetPurchased();
    EXPECT_EQ(f.hex->MeshRenderer.Material, f.hex->greenMaterial);
    EXPECT_EQ(f.hex->rotationAnimator.Plays, 0);
}

// An animation does not advance on an inactive object, so waiting for the flip's event would leave
// the old material in place when the cell is shown again.
TEST(FieldHex, AnInactiveCellRepaintsAtOnce) {
    CellFixture f;
    f.hex->gameObject()->SetActive(false);
    f.hex->SetVisible(false);
    EXPECT_EQ(f.hex->MeshRenderer.Material, f.hex->greyMaterial);
}

TEST(FieldHex, LookPerStateAndBarrackCellsKeepTheirLook) {
    CellFixture f(HexType::EnemyHex);
    f.services.hexManager->BlockHexRotation = true;
    // A look unlike the cell's own materials, so any repaint before the purchase is noticed. Being
    // seen or offered leaves it alone, and buying the cell turns it green like any other.
    const HexMaterial barrackLook{"BarrackCell", FieldHexLook::Rgb(0x7A2430)};
    f.hex->MeshRenderer.Material = barrackLook;
    f.hex->SetVisible(false);
    f.hex->SetAvailableForPurchasing(5);
    EXPECT_EQ(f.hex->MeshRenderer.Material, barrackLook);
    f.hex->SetPurchased();
    EXPECT_EQ(f.hex->MeshRenderer.Material, f.hex->greenMaterial);

    // The flip's event reaches the cell through the animated part's callback.
    CellFixture g;
    auto* callback = g.hex->gameObject()->AddComponent<RotationAnimationCallback>();
    callback->hex = g.hex;
    g.hex->InitVisibilityState(HexVisibilityState::Visible);
    callback->OnRotationCallback();
    EXPECT_EQ(g.hex->MeshRenderer.Material, g.hex->greyMaterial);
    g.hex->InitVisibilityState(HexVisibilityState::Closed);
    // The cell turned grey in the step before, so the fog is put back by hand. The callback then
    // has to leave a closed cell as it is.
    g.hex->MeshRenderer.Material = FieldHexLook::Fog();
    callback->OnRotationCallback();  // closed: nothing changes
    EXPECT_EQ(g.hex->MeshRenderer.Material, FieldHexLook::Fog());
}

TEST(FieldHex, HighlightShowsWhetherATowerIsAccepted) {
    struct Case {
        bool status, blocked;
        // A pointer to a member, because each case makes a new cell: the table names which
        // material to expect, and the check reads it from that case's own cell.
        HexMaterial FieldHex::*material;
        bool accepts;
    };
    // With the highlight off, the blocked flag makes no difference. A tower is accepted only when
    // the highlight is on and the path stays open.
    const Case cases[] = {
        {false, false, &FieldHex::greenMaterial, false},
        {false, true, &FieldHex::greenMaterial, false},
        {true, true, &FieldHex::blockedPathMaterial, false},
        {true, false, &FieldHex::highlightedMaterial, true},
    };
    for (const Case& c : cases) {
        CellFixture f;
        f.hex->HighLight(c.status, c.blocked);
        EXPECT_EQ(f.hex->MeshRenderer.Material, (*f.hex).*c.material) << c.status << c.blocked;
        EXPECT_EQ(f.hex->IsHighlightedForBuilding(), c.accepts);
        // Turning off a highlight that was never on still raises the signal, so the first two
        // cases count 1 as well.
        EXPECT_EQ(f.counter.count, 1);
    }
}

TEST(FieldHex, WalkabilityAndBuildabilityFollowKindTowerAndState) {
    struct Case {
        HexType type;
        bool tower;
        HexVisibilityState state;
        bool walkable, free, shown;
    };
    using S = HexVisibilityState;
    // An empty cell can be walked on in any state until a tower stands on it, while the player's
    // base stays walkable even with one. Building needs an empty kind, a purchased state and no
    // tower. Being shown depends on the state alone: anything but closed.
    const Case cases[] = {
        {HexType::Empty, false, S::Closed, true, false, false},
        {HexType::Empty, false, S::Visible, true, false, true},
        {HexType::Empty, false, S::CanBePurchased, true, false, true},
        {HexType::Empty, false, S::Purchased, true, true, true},
        {HexType::Empty, true, S::Purchased, false, false, true},
        {HexType::PlayerBase, false, S::Purchased, true, false, true},
        {HexType::PlayerBase, true, S::Purchased, true, false, true},
        {HexType::GoldMine, false, S::Purchased, false, false, true},
        {HexType::EnemyHex, false, S::Visible, false, false, true},
        {HexType::Challenge, false, S::Closed, false, false, false},
        {HexType::Hole, false, S::Closed, false, false, false},
        {HexType::Treasure, false, S::Purchased, false, false, true},
    };
    for (const Case& c : cases) {
        CellFixture f(c.type);
        f.hex->InitVisibilityState(c.state);
        if (c.tower) f.hex->OnTowerBuilt(FakeTower());
        EXPECT_EQ(f.hex->Walkable(), c.walkable) << ToString(c.type) << " " << ToString(c.state);
        EXPECT_EQ(f.hex->IsFreeForBuildingTower(), c.free) << ToString(c.type) << " " << ToString(c.state);
        EXPECT_EQ(f.hex->IsShownToPlayer(), c.shown) << ToString(c.type) << " " << ToString(c.state);
    }
}

TEST(FieldHex, TowerLifeTutorStepsAndPriceSpots) {
    CellFixture f;
    f.hex->InitVisibilityState(HexVisibilityState::Purchased);
    // The highlight raises the first signal. Building the tower clears the highlight and raises
    // the second, which gives the count of 2 below.
    f.hex->HighLight(true, false);
    // The version belongs to the class, not to one cell, and other tests move it too. So it is
    // compared with its earlier value and not with a fixed number.
    const uint64_t before = FieldHex::WalkabilityVersion();
    f.hex->OnTowerBuilt(FakeTower(3));
    EXPECT_TRUE(f.hex->HasBuildedTower());
    EXPECT_EQ(f.hex->CurrentTower(), FakeTower(3));
    EXPECT_FALSE(f.hex->IsHighlightedForBuilding());
    EXPECT_EQ(f.hex->MeshRenderer.Material, f.hex->greenMaterial);
    EXPECT_EQ(f.counter.count, 2);
    EXPECT_GT(FieldHex::WalkabilityVersion(), before);
    f.hex->OnTowerRemoved(FakeTower(3));
    EXPECT_FALSE(f.hex->HasBuildedTower());
    EXPECT_EQ(f.hex->CurrentTower(), nullptr);

    EXPECT_FALSE(f.hex->CanBuyDuringTutorStep(0));  // -1 by default: no stage matches
    EXPECT_FALSE(f.hex->CanBuildDuringTutorStep(0));
    // Buying and building have separate steps, here 3 and 5, and the cross check with 5 makes sure
    // that one is not read for the other.
    f.hex->cabBuyOnTutorStep = 3;
    f.hex->canBuildOnTutorStep = 5;
    EXPECT_TRUE(f.hex->CanBuyDuringTutorStep(3));
    EXPECT_FALSE(f.hex->CanBuyDuringTutorStep(5));
    EXPECT_TRUE(f.hex->CanBuildDuringTutorStep(5));

    // Three different positions, so a setter that picked the wrong kind's spot would fail.
    f.hex->posOfPriceForGoldMine = {0, 0.4f, -0.2f};
    f.hex->posOfPriceForTreasure = {0, 0.5f, 0.1f};
    f.hex->posOfPriceForPortal = {0.1f, 0.7f, 0};
    f.hex->SetGoldMinePricePosition();
    EXPECT_EQ(f.hex->priceText.LocalPosition, f.hex->posOfPriceForGoldMine);
    f.hex->SetTreasurePricePosition();
    EXPECT_EQ(f.hex->priceText.LocalPosition, f.hex->posOfPriceForTreasure);
    f.hex->SetChallengePricePosition();
    EXPECT_EQ(f.hex->priceText.LocalPosition, f.hex->posOfPriceForPortal);

    f.hex->SetLocalTreasureId(4);
    EXPECT_EQ(f.hex->LocalTreasureId(), 4);
    f.hex->SetCoordinates(-3, 7);
    EXPECT_EQ(f.hex->CoordinatesX, -3);
    EXPECT_EQ(f.hex->CoordinatesY, 7);
    EXPECT_NE(f.hex->OpenTriggerId(), 0);
}

TEST(FieldHex, MediatorIsAttachedByTheContext) {
    CellFixture f;
    // The binding has to exist before the cell is added: the mediator is attached as the context
    // takes in the new view.
    f.services.context.BindMediator<FieldHex, FieldHexMediator>();
    FieldHex* mediated = f.map.AddCell(2, 2);
    auto* mediator = mediated->gameObject()->GetComponent<FieldHexMediator>();
    ASSERT_NE(mediator, nullptr);
    EXPECT_EQ(mediator->view, mediated);
}

namespace {
// Adds a skill pool of one positive and one negative skill and records each announcement. The
// weights make the negative skill nearly certain when it is allowed, so the draws show the
// cooldown's rule and not luck.
struct SkillFixture : CellFixture {
    Config* config = nullptr;
    // The fixture owns both skills, so the raw pointers the cell returns can be compared with them
    // for as long as the test runs.
    std::shared_ptr<BasicSkillInfo> positive = std::make_shared<DamageBoostInfo>();
    std::shared_ptr<BasicSkillInfo> negative = std::make_shared<DamageDeBoostInfo>();
    std::vector<std::pair<BasicSkillInfo*, FieldHex*>> announced;

    SkillFixture() {
        config = services.context.Get<Config>();  // the cells' injected configuration
        negative->Positive = false;
        // Against a weight of 1 for the other skill, this one takes 1000 of 1001 chances.
        negative->WeightOfDropping = 1000;  // drawn whenever it is allowed
        config->balanceConfig.HexSkills = {positive, negative};
        config->balanceConfig.NegativeHexCooldown = 2;
        services.hexSkillAcquired->AddListener(this, &SkillFixture::OnAcquired);
        // A fixed seed makes the draws the same in each run, which removes the remaining 1 in
        // 1001.
        Platform::Random::InitState(7);
    }
    void OnAcquired(BasicSkillInfo* skill, FieldHex* cell) { announced.emplace_back(skill, cell); }
    BasicSkillInfo* Draw() {
        hex->AcquireRandomSkill();
        return hex->AcquiredSkill();
    }
};
}  // namespace

// A draw of a positive skill takes one off the cooldown, and a negative skill may come only at 0.
// From 1 the run goes positive (0), negative (back to 2), positive (1), positive (0), negative.
TEST(FieldHex, RandomSkillKeepsToPositiveSkillsWhileTheCooldownLasts) {
    SkillFixture f;
    EXPECT_EQ(f.services.skills->NegativeHexCooldown, 1);  // so the first hex skill of a run is positive
    EXPECT_EQ(f.Draw(), f.positive.get());
    EXPECT_EQ(f.services.skills->NegativeHexCooldown, 0);
    EXPECT_EQ(f.Draw(), f.negative.get());
    EXPECT_EQ(f.services.skills->NegativeHexCooldown, 2);  // the balance's cooldown starts again
    EXPECT_EQ(f.Draw(), f.positive.get());
    EXPECT_EQ(f.Draw(), f.positive.get());
    EXPECT_EQ(f.services.skills->NegativeHexCooldown, 0);
    EXPECT_EQ(f.Draw(), f.negative.get());
    // One announcement for each of the five draws, in order, so index 1 is the first negative
    // skill together with the cell that drew it.
    ASSERT_EQ(f.announced.size(), 5u);
    EXPECT_EQ(f.announced[1], std::make_pair(f.negative.get(), f.hex));
}

TEST(FieldHex, RandomSkillNeedsAPositiveSkill) {
    SkillFixture f;
    // The cooldown starts at 1, so the only skill in the pool is not allowed. The cell then holds
    // nothing, no signal is sent, and a log line tells whoever balances the game.
    f.config->balanceConfig.HexSkills = {f.negative};
    f.hex->AcquireRandomSkill();
    EXPECT_EQ(f.hex->AcquiredSkill(), nullptr);
    EXPECT_TRUE(f.announced.empty());
    EXPECT_TRUE(f.tw.Logged("holds no skill a bought cell can draw"));
}

TEST(SkillsManager, WeightedDrawFollowsTheWeights) {
    TestWorld tw;
    SkillsManager skills;
    Platform::Random::InitState(11);
    SkillList pool = {std::make_shared<DamageBoostInfo>(), std::make_shared<FireRateBoostInfo>(),
                      std::make_shared<RangeBoostInfo>()};
    // The weights are now 1, 1 and 2, a sum of 4, so 4000 draws should give about 1000, 1000 and
    // 2000.
    pool[2]->WeightOfDropping = 2;
    std::map<BasicSkillInfo*, int> drawn;
    for (int i = 0; i < 4000; ++i) ++drawn[skills.GetWeightedRandomSkill(pool).get()];
    // The spread of such a count is about 27 for the single weights and 32 for the double one, so
    // a margin of 150 is wide enough for chance but not for wrong weights.
    EXPECT_NEAR(drawn[pool[0].get()], 1000, 150);
    EXPECT_NEAR(drawn[pool[1].get()], 1000, 150);
    EXPECT_NEAR(drawn[pool[2].get()], 2000, 150);
    // An empty pool gives null and a log line, so callers have to be ready for no skill.
    EXPECT_EQ(skills.GetWeightedRandomSkill({}), nullptr);
    EXPECT_TRUE(tw.Logged("a skill was to be drawn from an empty pool"));
}
