// The level-up panel: its cards, the one choice it takes, and how it always lets the game go on.
#include "Platform/Animator.h"
#include "Platform/UI/Text.h"
#include "Skills/SkillsFixture.h"
#include "Views/UI/UpgradeButton.h"

using namespace Hexhold;

namespace {
// Spare cards stay in upgradeButtons and are only deactivated, so the size of the list says
// nothing about how many are offered.
int CardsShown(const LevelUpPanelView* panel) {
    int shown = 0;
    for (const UpgradeButton* card : panel->upgradeButtons) shown += card->gameObject()->activeSelf() ? 1 : 0;
    return shown;
}
}  // namespace

TEST_F(SkillsFixture, TheFirstCardTappedGivesItsSkillAndTheSecondTapDoesNothing) {
    auto coins = Skill<ExtraCoinsOnKillInfo>("Bounty");
    coins->Coins = 2;
    coins->DescriptionFormat = "+{0} coins a kill";
    auto damage = Skill<DamageBoostInfo>("Sharp");
    auto rate = Skill<FireRateBoostInfo>("Quick");
    config->balanceConfig.AllSkills = {coins, damage, rate};
    std::vector<bool> blocked;
    // Every value is kept in order, so a repeated block or release would show up as an extra
    // entry. The listener writes to a local vector and must be removed before the test ends.
    Get<BlockInputSignal>()->AddListener(this, [&](bool block) { blocked.push_back(block); });
    // Player levels count from 0 and the panel shows the next number, so 2 reads as "Level 3".
    progress->PlayerLevel = 2;
    // OpenPanel loads the scene without going through AddXp, so the state of a running level-up is
    // set by hand. The panel's closing has to turn it back to true.
    xp->CanLevelUp = false;

    LevelUpPanelView* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(blocked, std::vector<bool>{true});
    EXPECT_TRUE(Paused());
    EXPECT_EQ(panel->levelText->text, "Level 3");
    ASSERT_EQ(CardsShown(panel), 3);
    UpgradeButton* second = panel->upgradeButtons[1];
    // The order of the cards is drawn at random, so the expected skill is read from the card and
    // not assumed.
    const std::shared_ptr<BasicSkillInfo> picked = second->SkillInfo();
    for (const UpgradeButton* card : panel->upgradeButtons) {
        EXPECT_EQ(card->nameText->text, card->SkillInfo()->Name);
        if (card->SkillInfo() == coins) {
            EXPECT_EQ(card->descriptionText->text, "+2 coins a kill");
        }
    }

    ASSERT_TRUE(Press("SkillCard1"));
    EXPECT_FALSE(Press("SkillCard0")) << "no card takes a tap any more";
    // A direct call bypasses the check for pressable objects, so the panel itself has to ignore
    // it.
    panel->upgradeButtons[0]->OnClick();  // nor does a click that reaches one
    EXPECT_EQ(skills->PlayerAcquiredSkills, SkillList{picked});
    EXPECT_EQ(tw->CountLogged("Skill acquired:"), 1);
    EXPECT_EQ(panel->panelAnimator->TriggerHistory().back(), "selected_2") << "the card's place, counted from 1";

    tw->Seconds(0.8);  // the hide waits a second of real time, the game standing still
    // Still there after about 0.8 s and gone after about 1.8 s, which brackets the one-second
    // hide. Experience stays locked until then.
    EXPECT_NE(Panel(), nullptr);
    EXPECT_FALSE(xp->CanLevelUp);
    tw->Seconds(1.0);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_TRUE(xp->CanLevelUp);
    EXPECT_EQ(blocked, (std::vector<bool>{true, false}));
    EXPECT_FALSE(Paused());
    Get<BlockInputSignal>()->RemoveAllListeners(this);
}

TEST_F(SkillsFixture, AShortOfferHidesTheSpareCardsAndAnEmptyOneStillCloses) {
    auto only = Skill<BuildDiscountInfo>("Engineers");
    config->balanceConfig.AllSkills = {only};
    LevelUpPanelView* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(CardsShown(panel), 1);
    ASSERT_TRUE(Press("SkillCard0"));
    tw->Seconds(2.0);
    ASSERT_EQ(Panel(), nullptr);

    // Everything held: one card is left, and it only closes the panel.
    panel = OpenPanel();
    // The only skill in the pool is now held, and a held tier is not offered again, so the offer
    // is empty.
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(CardsShown(panel), 1);
    EXPECT_EQ(panel->upgradeButtons[0]->nameText->text, UpgradeButton::CloseName);
    EXPECT_TRUE(tw->Logged("Level-up panel shown: level 1, offered nothing"));
    ASSERT_TRUE(Press("SkillCard0"));
    tw->Seconds(2.0);
    EXPECT_EQ(Panel(), nullptr);
    // The closing card adds nothing: the list still has the one skill from the first panel.
    EXPECT_EQ(skills->PlayerAcquiredSkills, SkillList{only});
    EXPECT_FALSE(Paused());
}
