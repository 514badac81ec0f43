/*
 * Checks when a tower or the base may be upgraded and how a price line sets what is owned against
 * what is needed. The fixture installs a small balance table and a player without parts. Each
 * upgrade test then writes levels, parts and meta straight into progress and asks items for its
 * verdict, which has to follow progress with no refresh call in between. Price lines differ: their
 * text and colour are checked after Init or UpdateTexts.
 */
#include "Components/PriceItem.h"
#include "EconomyFixture.h"
#include "Managers/ProgressManager.h"
#include "Platform/GameObject.h"

using namespace Hexhold;

namespace {

// The pairs are appended in order, so a pair's index is the level it pays for. {{0, 0}, {5, 30}}
// gives a tower whose level 1 costs 5 parts and 30 meta, and whose last level is 1.
TowerConfig Tower(TowerType type, std::vector<std::pair<int, int>> partsAndMetaByLevel) {
    TowerConfig tower;
    tower.ItemType = type;
    for (const auto& [parts, meta] : partsAndMetaByLevel) {
        TowerInfo info;
        info.UpgradeTowerPartsPrice = parts;
        info.UpgradeMetaPrice = meta;
        tower.LevelsInfo.push_back(info);
    }
    return tower;
}

BaseUpgradeLevelInfo BaseLevel(int parts, int meta) {
    BaseUpgradeLevelInfo level;
    level.PriceParts = parts;
    level.PriceMeta = meta;
    level.LevelHp = 100;
    return level;
}

}  // namespace

class UpgradeFixture : public EconomyFixture {
protected:
    void SetUp() override {
        // The inherited set-up has to run first, because the lines below write through config and
        // progress, which this class does not set itself.
        EconomyFixture::SetUp();
        // Entry k holds the price of reaching level k.
        config->balanceConfig.TowerLevels = {Tower(TowerType::MachineGun, {{0, 0}, {10, 50}, {20, 100}}),
                                             Tower(TowerType::Mortar, {{0, 0}, {5, 30}})};
        config->baseUpgradeConfig.Levels = {BaseLevel(0, 0), BaseLevel(8, 40), BaseLevel(16, 80)};
        progress->OpenedTowers = {TowerType::MachineGun, TowerType::Mortar};
        // These two loops zero the entries that exist and add none; the tests write the entries
        // they need by index.
        for (auto& [type, level] : progress->TowerLevels) level = 0;
        for (auto& [type, parts] : progress->TowerParts) parts = 0;
        progress->BaseUpgradeLevel = 0;
        progress->BaseParts = 0;
    }
    void SetMeta(int meta) { progress->Currencies[CurrencyType::Meta] = meta; }
};

TEST_F(UpgradeFixture, ATowerCanBeUpgradedWhenItsNextLevelIsPaidFor) {
    struct Case {
        const char* what;
        int machineGunLevel, machineGunParts, mortarLevel, mortarParts, meta;
        bool mortarOpened;
        bool upgradable;
    };
    // A price met exactly is enough, and one unit short is not. In "level 2 costs more" the
    // machine gun needs 20 parts and 100 meta but has 10 and 50, while Mortar at level 1 has no
    // next entry. In the last two rows the machine gun is at its last level, so the answer rests
    // on Mortar alone.
    const Case cases[] = {
        {"nothing owned", 0, 0, 0, 0, 0, true, false},
        {"parts and meta for level 1", 0, 10, 0, 0, 50, true, true},
        {"one part short", 0, 9, 0, 0, 50, true, false},
        {"one gem short", 0, 10, 0, 0, 49, true, false},
        {"level 2 costs more", 1, 10, 1, 0, 50, true, false},
        {"level 2 paid for", 1, 20, 1, 0, 100, true, true},
        {"the last level has no next one", 2, 999, 1, 999, 999, true, false},
        {"a second kind in the list", 2, 0, 0, 5, 30, true, true},
        {"a closed kind does not count", 2, 0, 0, 5, 30, false, false},
    };
    for (const Case& c : cases) {
        progress->TowerLevels[TowerType::MachineGun] = c.machineGunLevel;
        progress->TowerParts[TowerType::MachineGun] = c.machineGunParts;
        progress->TowerLevels[TowerType::Mortar] = c.mortarLevel;
        progress->TowerParts[TowerType::Mortar] = c.mortarParts;
        // The list is rebuilt on every pass; otherwise push_back would leave Mortar open from an
        // earlier case and the closed-kind row would fail.
        progress->OpenedTowers = {TowerType::MachineGun};
        if (c.mortarOpened) progress->OpenedTowers.push_back(TowerType::Mortar);
        SetMeta(c.meta);
        EXPECT_EQ(items->IsAnyTowerAllowedToUpgrade(), c.upgradable) << c.what;
        EXPECT_EQ(items->CanUpgradeTurrets(), c.upgradable) << c.what;
        // The base stays at level 0 with no parts against a price of 8, so a true answer here can
        // only come from a tower.
        EXPECT_EQ(items->HasUpgradesAvailable(), c.upgradable) << c.what << " (the base is not affordable)";
    }
}

TEST_F(UpgradeFixture, TheBaseReadsTheNextLevelAndTheLastLevelIsNotUpgradable) {
    struct Case {
        int baseLevel, parts, meta;
        bool atMax, upgradable;
        int neededParts, neededMeta;
    };
    // Level 0 is judged by entry 1 and level 1 by entry 2. The table has three entries, so 2 is
    // the last level, and 7, which lies past its end, has to count as the last level too. Both
    // report a need of 0.
    const Case cases[] = {
        {0, 8, 40, false, true, 8, 40},
        {0, 7, 40, false, false, 8, 40},
        {0, 8, 39, false, false, 8, 40},
        {1, 16, 80, false, true, 16, 80},
        // The last level: no next entry to read, however much is owned.
        {2, 9999, 9999, true, false, 0, 0},
        {7, 9999, 9999, true, false, 0, 0},
    };
    for (const Case& c : cases) {
        progress->BaseUpgradeLevel = c.baseLevel;
        progress->BaseParts = c.parts;
        SetMeta(c.meta);
        EXPECT_EQ(items->IsBaseAtMaxLevel(), c.atMax) << c.baseLevel;
        EXPECT_EQ(items->CanUpgradeBase(), c.upgradable) << c.baseLevel;
        // The meta is shared with the towers, but they own no parts and their cheapest step needs
        // 5, so this answer follows the base.
        EXPECT_EQ(items->HasUpgradesAvailable(), c.upgradable) << c.baseLevel << " (no tower parts owned)";
        EXPECT_EQ(items->GetNeededPartsAmountForBaseUpgrade(), c.neededParts) << c.baseLevel;
        EXPECT_EQ(items->GetNeededMetaAmountForBaseUpgrade(), c.neededMeta) << c.baseLevel;
    }
    // At the last base level a tower upgrade still counts.
    progress->TowerParts[TowerType::Mortar] = 5;
    SetMeta(30);
    EXPECT_TRUE(items->HasUpgradesAvailable());
}

TEST_F(UpgradeFixture, APriceShowsOwnedAgainstNeededAndTurnsRedWhenShort) {
    auto* price = Platform::GameObject::Create("Price")->AddComponent<PriceItem>();
    price->format = "{0} of {1}";
    price->needChangingColorIfNotEnoughItems = true;
    progress->TowerParts[TowerType::Tesla] = 3;
    ItemData needed = items->CreateItem(ItemType::TowerParts, TowerType::Tesla, false, false);
    // Amount is the needed side of the price. The owned side comes from progress, here 3, so {0}
    // becomes 3 and {1} becomes 5.
    needed.Amount = 5;
    price->Init(needed, items);
    EXPECT_EQ(price->icon, needed.Icon);
    EXPECT_EQ(price->priceText, "3 of 5");
    EXPECT_EQ(price->priceTextColor, Platform::Color(1, 0, 0, 1));

    progress->TowerParts[TowerType::Tesla] = 5;
    // Owning exactly the needed 5 is enough, so the red of the earlier reading has to be taken
    // back to white, not just left unset.
    price->UpdateTexts();
    EXPECT_EQ(price->priceText, "5 of 5");
    EXPECT_EQ(price->priceTextColor, Platform::Color::White());

    // Without the colour switch the text keeps its colour; a format the designer broke is reported.
    auto* plain = Platform::GameObject::Create("Plain")->AddComponent<PriceItem>();
    // A price fills in two values, {0} and {1}, so {2} has nothing to stand for. Init logs that
    // and falls back to owned/needed, which still gives a readable "5/5".
    plain->format = "{0}/{2}";
    plain->Init(needed, items);
    EXPECT_TRUE(tw->Logged("PriceItem: the format \"{0}/{2}\" is not usable"));
    EXPECT_EQ(plain->priceText, "5/5");
    EXPECT_EQ(plain->priceTextColor, Platform::Color::White());
}
