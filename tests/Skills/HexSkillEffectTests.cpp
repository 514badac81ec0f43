// The hex skill effects on the map: the ring of one-time cards and the lasting marker.
#include "Components/HexActiveSkillEffectFX.h"
#include "Components/HexPassiveSkillEffectFX.h"
#include "HexSkillFxsPool.h"
#include "Platform/Rendering/SpriteRenderer.h"
#include "Platform/Rendering/TextMesh.h"
#include "Prefabs/HexSkillEffectTemplates.h"
#include "Skills/SkillsFixture.h"
#include "Utils/Palette.h"

using namespace Hexhold;

// Follows one card through six shows: it fills first, stays untouched while the other four fill,
// and is overwritten by the sixth. All six shows happen without a frame between them, so no card
// has time to leave on its own.
TEST_F(SkillsFixture, OneTimeCardsComeFromARingOfFiveAndTheSixthReusesTheFirst) {
    LoadMap(CorridorMap());
    HexSkillFxsPool* pool = HexSkillEffectTemplates::BuildPool(nullptr);
    tw->Frames(1);
    ASSERT_EQ(pool->Pool().size(), 5u);
    auto gain = Skill<InfiniteReceiveExpInfo>("Knowledge");
    // The amount given to Show replaces {0}, so 15 reads as "+15 experience".
    gain->DescriptionFormat = "+{0} experience";
    auto loss = Skill<InfiniteLoseCoinInfo>("Thieves");
    loss->Positive = false;
    loss->DescriptionFormat = "Thieves took {0} coins";

    const HexActiveSkillEffectFX* first = pool->Pool().front();
    HexSkillFxsPool::Show(gain.get(), 15, Cell(0, 2));
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_EQ(first->activeEffectText->text, "+15 experience");
    EXPECT_EQ(first->activeEffectBackground->color, Palette::HexSkillPositive);
    EXPECT_EQ(first->activeEffectImage->sprite, HexSkillEffectTemplates::PositiveMark);
    EXPECT_NEAR(first->transform()->position().z, Cell(0, 2)->transform()->position().z, 1e-4);
    // One show before and four here make five, which fills the ring without coming back to the
    // first card.
    for (int i = 0; i < 4; ++i) HexSkillFxsPool::Show(loss.get(), 20, Cell(0, 3));
    EXPECT_EQ(first->activeEffectText->text, "+15 experience") << "five cards, five effects";
    HexSkillFxsPool::Show(loss.get(), 7, Cell(0, 4));
    EXPECT_EQ(first->activeEffectText->text, "Thieves took 7 coins");
    EXPECT_EQ(first->activeEffectBackground->color, Palette::HexSkillNegative);
    EXPECT_EQ(first->activeEffectImage->sprite, HexSkillEffectTemplates::NegativeMark);

    // Counted from the sixth show, the last one to use this card; the extra 0.1 s is a margin.
    tw->Seconds(HexActiveSkillEffectFX::ShowDuration + 0.1);
    EXPECT_FALSE(first->gameObject()->activeSelf()) << "the card goes after its rise";
}

TEST_F(SkillsFixture, ACellNothingCanBeBuiltOnShowsItsRocksAndDropsItsWarningAfterASecond) {
    const struct {
        std::shared_ptr<BasicSkillInfo> skill;
        bool rocks, glow, warningAfter;
    } cases[] = {{Skill<BlockedForBuildingInfo>("Rocks"), true, false, false},
                 {Skill<DamageBoostInfo>("Node"), false, true, false},
                 {Skill<DamageDeBoostInfo>("Swamp"), false, false, true}};
    // The loop below expects the warning ring exactly where this flag is false, so Rocks and Swamp
    // show it and Node does not.
    cases[0].skill->Positive = false;
    cases[2].skill->Positive = false;
    for (const auto& c : cases) {
        HexPassiveSkillEffectFX* marker =
            HexSkillEffectTemplates::PassiveMarker()->Instantiate()->GetComponent<HexPassiveSkillEffectFX>();
        marker->Show(*c.skill);
        EXPECT_EQ(marker->BlockedHexMesh()->activeSelf(), c.rocks) << c.skill->Name;
        // Rocks and text exclude each other: a marker that shows the blocked mesh hides its label.
        EXPECT_EQ(marker->passiveEffectText->gameObject()->activeSelf(), !c.rocks) << c.skill->Name;
        EXPECT_EQ(marker->positiveEffectObject->activeSelf(), c.glow) << c.skill->Name;
        EXPECT_EQ(marker->negativeEffectObject->activeSelf(), !c.skill->Positive) << c.skill->Name;
    }

    // On a cell, through its flip: the rocks' warning ring goes one second after it shows.
    HexSkillEffectTemplates::BuildPool(nullptr);
    LoadMap(CorridorMap());
    tw->Seconds(1.0);  // past the level's opening moments, when cells repaint without flipping
    skills->NegativeHexCooldown = 0;
    // With a single entry in the list, the random draw below can only give the rocks.
    config->balanceConfig.HexSkills = {cases[0].skill};
    FieldHex* cell = Cell(0, 3);
    cell->AcquireRandomSkill();
    cell->SetAvailableForPurchasing(10.0f);
    // The ring has to be up 0.4 s after the cell becomes available and gone by 1.4 s, which leaves
    // room for the flip before its one second starts. The rocks outlast it.
    tw->Seconds(0.4);
    ASSERT_NE(cell->PassiveSkillEffect(), nullptr);
    EXPECT_TRUE(cell->PassiveSkillEffect()->BlockedHexMesh()->activeSelf());
    EXPECT_TRUE(cell->PassiveSkillEffect()->negativeEffectObject->activeSelf());
    tw->Seconds(1.0);
    EXPECT_FALSE(cell->PassiveSkillEffect()->negativeEffectObject->activeSelf());
    EXPECT_TRUE(cell->PassiveSkillEffect()->BlockedHexMesh()->activeSelf());
}
