/*
 * Checks the panel that presents a new tower, and then the reward tiles and treasure lines on
 * their own. The panel tests load its scene with and without a tower kind and close it through its
 * buttons. For the tiles, a derived fixture boots a level, builds one tile under a root that
 * outlives scene changes, and lets the tests set the player's progress and the price table before
 * the tile is initialised. A tile reads both when it is set up, so the progress has to be in place
 * before that call.
 */
#include "Managers/ItemsManager.h"
#include "Managers/ScenesLoader.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Prefabs/ResultPanelScenes.h"
#include "ResultPanelFixture.h"
#include "Views/Panels/NewTowerPanelView.h"
#include "Views/UI/Icons.h"
#include "Views/UI/TreasureReward.h"
#include "Views/UI/UiStyle.h"

using namespace Hexhold;

TEST_F(ResultPanelFixture, TheNewTowerPanelShowsTheTowerAndClosesOnTheFirstTapOfEitherButton) {
    BootIntoLevel(1);
    // The exit button, then a tap on the dimmed screen above the card.
    for (const char* button : {"ExitButton", "Backdrop"}) {
        // The tower kind travels with the load request, and the panel takes its title from it.
        Get<ScenesLoader>()->LoadScene(SceneType::NewTowerPanel, TowerType::Shotgun);
        world->Seconds(0.5);
        auto* panel = Find<NewTowerPanelView>();
        ASSERT_NE(panel, nullptr) << button;
        EXPECT_EQ(panel->towerNameText->text, "Shotgun") << "no display name configured: the kind's name";
        ASSERT_TRUE(std::string(button) == "Backdrop" ? PressAt({540.0f, 1800.0f}) : Press(button)) << button;
        // A second exit, called directly while the first is still under way; the count of refused
        // unloads after the loop shows that it never reached the scene loader.
        panel->ProcessExit();
        world->Seconds(0.5);
        EXPECT_FALSE(SceneLoaded("NewTowerPanel")) << button;
    }
    // The panel's set-up each time, and the tap on the exit button (the backdrop is no button of the style).
    EXPECT_EQ(Logged("Haptics: LightImpact"), 3);
    EXPECT_EQ(Logged("New tower panel shown: Shotgun"), 2);
    EXPECT_EQ(Logged("ScenesLoader => Multiple scene unload attempts are prohibited!"), 0);
}

TEST_F(ResultPanelFixture, TheNewTowerPanelWithoutATowerKindSaysSoAndStillCloses) {
    BootIntoLevel(1);
    Get<ScenesLoader>()->LoadScene(SceneType::NewTowerPanel);
    world->Seconds(0.5);
    // The missing kind is logged once and does not keep the exit button from working.
    EXPECT_EQ(Logged("NewTowerPanel: the scene was loaded without a TowerType"), 1);
    ASSERT_TRUE(Press("ExitButton"));
    world->Seconds(0.5);
    EXPECT_FALSE(SceneLoaded("NewTowerPanel"));
}

// The tiles' look and the parts bar, on tiles built as the panels build them.
class RewardTileTest : public ResultPanelFixture {
protected:
    // The base set-up has to come first, and the level must be booted before the tile is built,
    // since the items manager and the progress come from the running game.
    void SetUp() override {
        ResultPanelFixture::SetUp();
        BootIntoLevel(1);
        root = UiStyle::PanelRoot("TileTest", UiStyle::ResultPanelOrder);
        world->world.DontDestroyOnLoad(root);  // the scene it was made in may go meanwhile
        tile = ResultPanelScenes::BuildRewardTile(root, "Tile");
        items = Get<ItemsManager>();
    }
    // The item is created for its kind and data, and its amount is then overwritten with the one
    // the test wants.
    ItemData Parts(int amount) {
        ItemData item = items->CreateItem(ItemType::TowerParts, TowerType::MachineGun, false, false);
        item.Amount = amount;
        return item;
    }
    // Returns a reference into the loaded configuration, so a test can change a price in place. If
    // the tower is missing the test is marked as failed, but the call still has to return
    // something, so it gives the first entry; the table must not be empty.
    TowerConfig& MachineGun() {
        for (TowerConfig& tower : config->balanceConfig.TowerLevels)
            if (tower.ItemType == TowerType::MachineGun) return tower;
        ADD_FAILURE() << "no MachineGun in the balance table";
        return config->balanceConfig.TowerLevels.front();
    }

    // Set by SetUp for each test; the tests use these pointers but delete none of them.
    Platform::GameObject* root = nullptr;
    ReceiveItemView* tile = nullptr;
    ItemsManager* items = nullptr;
};

TEST_F(RewardTileTest, APartsTileFillsItsBarTowardsTheNextUpgradeAndTurnsFilledWhenItIsReached) {
    // Stops the test before the next line could index past the end of the list.
    ASSERT_GE(MachineGun().LevelsInfo.size(), 2u);
    // The price of the next upgrade sits one entry above the current level: at level 0 the bar
    // aims at entry 1.
    MachineGun().LevelsInfo[1].UpgradeTowerPartsPrice = 30;
    progress->TowerLevels[TowerType::MachineGun] = 0;
    struct Case {
        int owned;
        const char* text;
        float fill;
        bool filled;
    };
    // The text counts the parts owned plus those on the tile: 20 + 5 gives 25 of 30, a fill of
    // about 0.83. With 28 + 5 the text says 33 of 30, but the fill stops at 1.
    for (const Case& c : {Case{20, "25/30", 25.0f / 30.0f, false}, Case{28, "33/30", 1.0f, true}}) {
        progress->TowerParts[TowerType::MachineGun] = c.owned;
        // Plain sprites are put back before each case, so a filled look can only come from the
        // set-up being tested.
        tile->progressbarFill->sprite = "RewardBar";
        tile->arrowImage->sprite = "RewardArrow";
        tile->Init(Parts(5));
        EXPECT_EQ(tile->progressbarText->text, c.text);
        EXPECT_EQ(tile->countText->text, "+5");
        EXPECT_TRUE(tile->progressbar->activeSelf());
        EXPECT_TRUE(tile->partsBackground->activeSelf());
        EXPECT_FALSE(tile->currencyBackground->activeSelf());
        EXPECT_EQ(tile->cardImage->sprite, tile->partsCardSprite);
        EXPECT_EQ(tile->progressbarFill->fillAmount, 0.0f) << "the bar starts empty";
        world->Seconds(1.2);  // the bar fills over 1 s of real time
        EXPECT_NEAR(tile->progressbarFill->fillAmount, c.fill, 1e-4) << c.owned;
        // Comparing the two truths covers both directions: the sprite must change when the price
        // is reached and must stay as it was when it is not.
        EXPECT_EQ(tile->progressbarFill->sprite == tile->filledProgressbarSprite, c.filled) << c.owned;
        EXPECT_EQ(tile->arrowImage->sprite == tile->filledArrowSprite, c.filled) << c.owned;
        EXPECT_EQ(progress->TowerParts[TowerType::MachineGun], c.owned) << "showing grants nothing";
    }
    tile->AddReward();
    // The tile still holds the second case, so its 5 parts join the 28 owned.
    EXPECT_EQ(progress->TowerParts[TowerType::MachineGun], 33);
}

// At the base's last level there is no next price: a base parts tile shows a full bar.
TEST_F(RewardTileTest, ABasePartsTileAtTheLastBaseLevelShowsAFullBar) {
    // Levels count from zero, so the last one is the size less one.
    progress->BaseUpgradeLevel = static_cast<int>(config->baseUpgradeConfig.Levels.size()) - 1;
    progress->BaseParts = 4;
    ItemData item = items->CreateItem(ItemType::BaseParts, ItemDataValue{}, false, false);
    item.Amount = 5;
    tile->Init(item);
    // The 4 owned plus the 5 on the tile, with no slash and price after them.
    EXPECT_EQ(tile->progressbarText->text, "9");
    world->Seconds(1.2);
    EXPECT_NEAR(tile->progressbarFill->fillAmount, 1.0f, 1e-4);
    EXPECT_EQ(tile->progressbarFill->sprite, tile->filledProgressbarSprite);
}

TEST_F(RewardTileTest, CurrencyAndChestTilesShowTheCurrencyCardWithoutABarAndTheKindsIcon) {
    struct Case {
        ItemType type;
        ItemDataValue data;
    };
    // The data differs by kind: the currencies carry a string, the chest a number. The same tile
    // is set up again for each case, so whatever an earlier kind left visible would show up here.
    for (const Case& c :
         {Case{ItemType::Meta, std::string("0")}, Case{ItemType::Chest, 1}, Case{ItemType::Coin, std::string("0")}}) {
        ItemData item = items->CreateItem(c.type, c.data, false, true);
        item.Amount = 12;
        tile->Init(item);
        EXPECT_TRUE(tile->gameObject()->activeSelf());
        EXPECT_FALSE(tile->progressbar->activeSelf()) << ToString(c.type);
        EXPECT_TRUE(tile->currencyBackground->activeSelf()) << ToString(c.type);
        EXPECT_FALSE(tile->partsBackground->activeSelf()) << ToString(c.type);
        EXPECT_EQ(tile->cardImage->sprite, tile->currencyCardSprite);
        const Icon& icon = Icons::Item(c.type, c.data);
        // The tile's own image draws the icon's first layer; the last one is looked up below as a
        // child named by its index, so an icon of three layers needs "IconLayer 2".
        EXPECT_EQ(tile->iconImage->shape, icon.layers.front().shape) << ToString(c.type);
        Platform::Transform* last =
            tile->iconImage->transform()->Find("IconLayer " + std::to_string(icon.layers.size() - 1));
        ASSERT_NE(last, nullptr) << ToString(c.type);
        EXPECT_TRUE(last->gameObject()->activeSelf()) << "the icon's shapes are drawn over the tile";
        EXPECT_EQ(tile->countText->text, "+12");
        EXPECT_EQ(tile->nameText->text, item.Name);
    }
    tile->Hide();
    EXPECT_FALSE(tile->gameObject()->activeSelf());
}

TEST_F(RewardTileTest, SendingAChestAwayGrantsItWithoutFlyingAnywhere) {
    // Starting from none makes the count of one below exact.
    HoldChests(0);
    ItemData chest = items->CreateItem(ItemType::Chest, 3, false, false);
    chest.Amount = 1;
    tile->Init(chest);
    tile->SendToDestination();
    ASSERT_EQ(progress->Chests.size(), 1u);
    EXPECT_EQ(progress->Chests[0].ChestID, 3);
    // Checked right after the call, when an icon on its way to a destination would still exist.
    EXPECT_EQ(world->world.Find("FlyingIcon"), nullptr);
}

TEST_F(RewardTileTest, ATreasureLineShowsPlusTheAmount) {
    Platform::GameObject* line = Platform::GameObject::Create("Line", root->transform());
    auto* reward = line->AddComponent<TreasureReward>();
    reward->text = UiStyle::Label(line, "Text", "");
    reward->image = UiStyle::IconImage(line, "Icon", {60, 60});
    // Hidden first, so that the line being active afterwards proves that setting it up shows it.
    line->SetActive(false);
    reward->Init(40);
    EXPECT_TRUE(line->activeSelf());
    EXPECT_EQ(reward->text->text, "+40");
    EXPECT_EQ(reward->image->sprite, "") << "no icon given: the image keeps its look";
    reward->Init(12, "Star");
    EXPECT_EQ(reward->text->text, "+12");
    EXPECT_EQ(reward->image->sprite, "Star");
}
