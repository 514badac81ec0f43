/*
 * Checks how the items manager grants, takes, counts, compares and describes each kind of item. A
 * test sets balances directly in the shared progress object, calls the manager, then reads the
 * same object, the signal counters of EconomyFixture and the store. The store starts out empty, so
 * the presence of a key tells whether a call saved at once or left the change for a later full
 * save.
 */
#include <set>
#include <string>

#include "EconomyFixture.h"
#include "Managers/ProgressManager.h"
#include "Options/CommonOptions.h"
#include "Platform/KeyValueStore.h"
#include "Platform/Random.h"
#include "ScriptableObjects/SerializableItemData.h"

using namespace Hexhold;

namespace {

// The data means something different for each kind: the chest's number for a chest, and for tower
// parts the tower type, either as the enum or as text. Kinds that need none leave it at its
// default.
ItemData Item(ItemType type, int amount, ItemDataValue data = {}) {
    ItemData item;
    item.Type = type;
    item.Amount = amount;
    item.Data = std::move(data);
    return item;
}

}  // namespace

class ItemsFixture : public EconomyFixture {
protected:
    // Each icon gets a distinct name, so a wrong choice shows up in the comparison. Tesla alone
    // gets a visual entry, which leaves Mortar to test the case without one.
    void SetUp() override {
        EconomyFixture::SetUp();
        options = Get<CommonOptions>();
        options->chestIcon = "ChestIcon";
        options->coinIcon = "CoinIcon";
        options->metaIcon = "MetaIcon";
        options->metaPileIcon = "MetaPileIcon";
        options->basePartsIcon = "BasePartsIcon";
        options->towerTypeAndSprite = {{TowerType::Tesla, "TeslaIcon", "Tesla coil"}};
    }
    CommonOptions* options = nullptr;
};

TEST_F(ItemsFixture, EveryKindIsAddedWhereItsAmountLivesAndAnnounced) {
    SetCoins(3);
    progress->Currencies[CurrencyType::Meta] = 4;
    items->AddItem(Item(ItemType::Coin, 10));
    items->AddItem(Item(ItemType::Meta, 20));
    items->AddItem(Item(ItemType::BaseParts, 5));
    items->AddItem(Item(ItemType::TowerParts, 7, TowerType::Tesla));
    // The text "3" is the number of Tesla, so this part joins the 7 above and makes 8.
    items->AddItem(Item(ItemType::TowerParts, 1, std::string("3")));
    items->AddItem(Item(ItemType::Chest, 1, 2));
    EXPECT_EQ(Coins(), 13);
    EXPECT_EQ(Balance(CurrencyType::Meta), 24);
    EXPECT_EQ(progress->BaseParts, 5);
    EXPECT_EQ(progress->TowerParts[TowerType::Tesla], 8);
    ASSERT_EQ(progress->Chests.size(), 1u);
    EXPECT_EQ(progress->Chests[0].ChestID, 2);
    EXPECT_FALSE(progress->Chests[0].TimerStarted);
    EXPECT_FALSE(progress->Chests[0].OpenedToReceive);
    EXPECT_EQ(progress->Chests[0].UnlockTime, Platform::DateTime());
    // Every call raises the item signal once, six in all, while the currency signal below is
    // raised only for the coins and the meta.
    EXPECT_EQ(itemUpdates, 6);
    EXPECT_EQ(added, (std::vector<Change>{{CurrencyType::Coin, 10}, {CurrencyType::Meta, 20}}));
    // Parts and chests wait for the next full save; meta is written at once.
    EXPECT_FALSE(store.HasKey(ProgressManager::BASE_PARTS_INFO));
    EXPECT_FALSE(store.HasKey(ProgressManager::TOWERS_INFO));
    EXPECT_FALSE(store.HasKey(ProgressManager::CHESTS_INFO));
    EXPECT_TRUE(store.HasKey(ProgressManager::CURRENCIES_INFO));

    // Amounts owned, per kind.
    EXPECT_EQ(items->GetItemAmount(ItemType::Chest, {}), 1);
    EXPECT_EQ(items->GetItemAmount(ItemType::Coin, {}), 13);
    EXPECT_EQ(items->GetItemAmount(ItemType::Meta, {}), 24);
    EXPECT_EQ(items->GetItemAmount(ItemType::BaseParts, {}), 5);
    EXPECT_EQ(items->GetItemAmount(ItemType::TowerParts, TowerType::Tesla), 8);
    // A tower can be asked for by name as well. A name that matches no tower counts as 0 owned,
    // and so does an item type outside the enum.
    EXPECT_EQ(items->GetItemAmount(ItemType::TowerParts, std::string("Tesla")), 8);
    EXPECT_EQ(items->GetItemAmount(ItemType::TowerParts, std::string("NoSuchTower")), 0);
    EXPECT_EQ(items->GetItemAmount(static_cast<ItemType>(9), {}), 0);
}

TEST_F(ItemsFixture, AChestWhoseDataIsNoNumberAddsNothingButIsStillAnnounced) {
    // The text has to be a number as a whole: "2x" is refused like "two" and is not read as 2.
    for (const ItemDataValue& data :
         {ItemDataValue{std::string("two")}, ItemDataValue{}, ItemDataValue{std::string("2x")}})
        items->AddItem(Item(ItemType::Chest, 1, data));
    EXPECT_TRUE(progress->Chests.empty());
    EXPECT_EQ(itemUpdates, 3);
    // There is no limit here: the result panels withhold chests themselves.
    for (int i = 0; i < 5; ++i) items->AddItem(Item(ItemType::Chest, 1, i));
    EXPECT_EQ(progress->Chests.size(), 5u);
}

TEST_F(ItemsFixture, PartsForNoTowerTypeAreReportedAndNotGranted) {
    items->AddItem(Item(ItemType::TowerParts, 5, std::string("Laser")));
    EXPECT_TRUE(tw->Logged("\"Laser\", which is no tower type"));
    for (const auto& [type, parts] : progress->TowerParts) EXPECT_EQ(parts, 0) << ToString(type);
    // The item signal is raised although nothing was granted, so listeners cannot take it as proof
    // of a change.
    EXPECT_EQ(itemUpdates, 1);
}

TEST_F(ItemsFixture, RemovingTakesFromEveryKindAndSavesOnlyBasePartsAtOnce) {
    SetCoins(30);
    progress->Currencies[CurrencyType::Meta] = 30;
    progress->BaseParts = 10;
    progress->TowerParts[TowerType::Mortar] = 10;
    progress->Chests.resize(2);
    items->RemoveItem(Item(ItemType::Coin, 5));
    items->RemoveItem(Item(ItemType::Meta, 6));
    // Checked before the base parts are touched, so that the key found two lines further on can
    // only come from that removal.
    EXPECT_FALSE(store.HasKey(ProgressManager::BASE_PARTS_INFO));
    items->RemoveItem(Item(ItemType::BaseParts, 7));
    EXPECT_TRUE(store.HasKey(ProgressManager::BASE_PARTS_INFO));
    items->RemoveItem(Item(ItemType::TowerParts, 8, TowerType::Mortar));
    items->RemoveItem(Item(ItemType::Chest, 1, 0));
    EXPECT_EQ(Coins(), 25);
    EXPECT_EQ(Balance(CurrencyType::Meta), 24);
    EXPECT_EQ(progress->BaseParts, 3);
    EXPECT_EQ(progress->TowerParts[TowerType::Mortar], 2);
    EXPECT_EQ(progress->Chests.size(), 2u) << "chests are not taken this way";
    EXPECT_EQ(removed, (std::vector<Change>{{CurrencyType::Coin, 5}, {CurrencyType::Meta, 6}}));
    // Counts the chest removal too, although it took nothing.
    EXPECT_EQ(itemUpdates, 5);
    EXPECT_FALSE(store.HasKey(ProgressManager::TOWERS_INFO));

    // Currencies keep their own guard.
    items->RemoveItem(Item(ItemType::Meta, 100));
    EXPECT_TRUE(tw->Logged("Not Enough Currency"));
    EXPECT_EQ(Balance(CurrencyType::Meta), 24);
}

TEST_F(ItemsFixture, EnoughItemsComparesWhatIsOwnedAndChestsAreAlwaysEnough) {
    SetCoins(10);
    progress->Currencies[CurrencyType::Meta] = 3;
    progress->BaseParts = 4;
    progress->TowerParts[TowerType::Tesla] = 6;
    struct Case {
        ItemData item;
        bool enough;
    };
    // Each kind is tried at exactly the owned amount and at one more, which pins the comparison as
    // "at least". The unknown tower counts as 0 owned, so even 1 is too many. The chest row passes
    // with no chest owned at all.
    const Case cases[] = {
        {Item(ItemType::Coin, 10), true},
        {Item(ItemType::Coin, 11), false},
        {Item(ItemType::Meta, 3), true},
        {Item(ItemType::Meta, 4), false},
        {Item(ItemType::BaseParts, 4), true},
        {Item(ItemType::BaseParts, 5), false},
        {Item(ItemType::TowerParts, 6, TowerType::Tesla), true},
        {Item(ItemType::TowerParts, 7, TowerType::Tesla), false},
        {Item(ItemType::TowerParts, 1, std::string("NoSuchTower")), false},
        {Item(ItemType::Chest, 1000, 1), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(items->IsEnoughItems(c.item), c.enough) << static_cast<int>(c.item.Type) << " x" << c.item.Amount;
}

TEST_F(ItemsFixture, ItemsAreDescribedWithTheSharedIconsAndNames) {
    struct Case {
        ItemType type;
        ItemDataValue data;
        bool receiveScreen;
        std::string sprite, name;
    };
    // The receive screen flag changes the picture for meta only; the two coin rows are there to
    // show that it has no effect on coins. A type outside the enum falls back to the coin icon
    // with no name.
    const Case cases[] = {
        {ItemType::Chest, 1, false, "ChestIcon", "Chest"},
        {ItemType::Coin, {}, false, "CoinIcon", ""},
        {ItemType::Coin, {}, true, "CoinIcon", ""},
        {ItemType::Meta, {}, false, "MetaIcon", "Gems"},
        {ItemType::Meta, {}, true, "MetaPileIcon", "Gems"},
        {ItemType::BaseParts, {}, false, "BasePartsIcon", "Castle"},
        {ItemType::TowerParts, TowerType::Tesla, false, "TeslaIcon", "Tesla coil"},
        {ItemType::TowerParts, std::string("3"), false, "TeslaIcon", "Tesla coil"},
        {ItemType::TowerParts, TowerType::Mortar, false, "", "Mortar"},  // no visual entry: the kind's name
        {ItemType::TowerParts, std::string("NoSuchTower"), false, "", ""},
        {static_cast<ItemType>(9), {}, false, "CoinIcon", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(items->GetItemSprite(c.type, c.data, c.receiveScreen), c.sprite) << static_cast<int>(c.type);
        EXPECT_EQ(items->GetItemName(c.type, c.data), c.name) << static_cast<int>(c.type);
    }

    progress->Currencies[CurrencyType::Meta] = 17;
    // With both flags set, the amount is the owned balance, 17, and the icon is the one for the
    // receive screen. With both off, as for the reward below, the amount stays 0.
    const ItemData owned = items->CreateItem(ItemType::Meta, {}, true, true);
    EXPECT_EQ(owned.Type, ItemType::Meta);
    EXPECT_EQ(owned.Amount, 17);
    EXPECT_EQ(owned.Icon, "MetaPileIcon");
    EXPECT_EQ(owned.Name, "Gems");
    const ItemData reward = items->CreateItem(ItemType::TowerParts, TowerType::Tesla, false, false);
    EXPECT_EQ(reward.Amount, 0);
    EXPECT_EQ(std::get<TowerType>(reward.Data), TowerType::Tesla);
    EXPECT_EQ(reward.Icon, "TeslaIcon");
}

TEST_F(ItemsFixture, TowerPartsGoOnlyToOpenedTowersBelowTheirLastLevel) {
    // Three towers are opened, but Shotgun is put at its last level, which leaves two that can
    // still use parts. Mortar is one of them and so comes back unchanged.
    progress->OpenedTowers = {TowerType::MachineGun, TowerType::Mortar, TowerType::Shotgun};
    const int last = config->balanceConfig.GetTowerConfig(TowerType::Shotgun)->MaxLevel();
    progress->TowerLevels[TowerType::Shotgun] = last;  // at its maximum: no use for parts
    EXPECT_EQ(items->CheckAndChangeTowerPartTypeIfNeeded(TowerType::Mortar), TowerType::Mortar);

    // The fixed seed makes the draws repeatable. An even choice between two types gives about 200
    // each in 400 draws, so more than 150 for both rules out a strong preference while leaving
    // room for chance.
    Platform::Random::InitState(7);
    std::map<TowerType, int> drawn;
    for (int i = 0; i < 400; ++i) ++drawn[items->CheckAndChangeTowerPartTypeIfNeeded(TowerType::Tesla)];
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_GT(drawn[TowerType::MachineGun], 150);
    EXPECT_GT(drawn[TowerType::Mortar], 150);
    // Has to stand before the last case of this test, which brings about the same message.
    EXPECT_FALSE(tw->Logged("No available tower types for current level"));

    // A maxed kind is swapped for another too.
    const TowerType swapped = items->CheckAndChangeTowerPartTypeIfNeeded(TowerType::Shotgun);
    EXPECT_TRUE(swapped == TowerType::MachineGun || swapped == TowerType::Mortar);

    // With every opened tower at its last level there is nothing left to draw from, so the call
    // logs this and answers MachineGun.
    for (TowerType type : progress->OpenedTowers) progress->TowerLevels[type] = last;
    EXPECT_EQ(items->CheckAndChangeTowerPartTypeIfNeeded(TowerType::Tesla), TowerType::MachineGun);
    EXPECT_TRUE(tw->Logged("No available tower types for current level"));
}

// An entry has separate fields for the different kinds, and the item type decides which one is
// read: ChestId as an int for a chest, Info as a tower number in text for parts. A kind that needs
// no data yields a value whose text is "0".
TEST(SerializableItems, ARewardEntryHandsItsItemTheDataItsKindReads) {
    SerializableItemData chest;
    chest.itemType = ItemType::Chest;
    chest.ChestId = 4;
    EXPECT_EQ(std::get<int>(chest.GetItemData()), 4);
    SerializableItemData parts;
    parts.itemType = ItemType::TowerParts;
    parts.Info = "13";
    EXPECT_EQ(std::get<TowerType>(parts.GetItemData()), TowerType::MortarLVL2);
    SerializableItemData meta;
    meta.itemType = ItemType::Meta;
    EXPECT_EQ(ToText(meta.GetItemData()), "0");
}

TEST_F(ItemsFixture, AmountsAtTheIntLimitStopThereInsteadOfWrapping) {
    // The largest 32-bit int. Adding to it plainly would overflow, which is undefined for signed
    // numbers in C++.
    constexpr int Max = 2147483647;
    progress->Currencies[CurrencyType::Meta] = Max;
    // Starts one below the limit, so adding 5 crosses it partway: the sum stops at the limit and
    // the other 4 are dropped.
    progress->BaseParts = Max - 1;
    progress->TowerParts[TowerType::Tesla] = Max;
    SetCoins(Max - 10);
    items->AddItem(Item(ItemType::Meta, 50));  // the meta reward of a won level
    items->AddItem(Item(ItemType::BaseParts, 5));
    items->AddItem(Item(ItemType::TowerParts, 7, TowerType::Tesla));
    items->AddItem(Item(ItemType::Coin, 100));
    EXPECT_EQ(Balance(CurrencyType::Meta), Max);
    EXPECT_EQ(progress->BaseParts, Max);
    EXPECT_EQ(progress->TowerParts[TowerType::Tesla], Max);
    EXPECT_EQ(Coins(), Max);
    // Looks at the saved text as well, to show that the limited amount is what reaches the store.
    EXPECT_NE(store.GetString(ProgressManager::CURRENCIES_INFO).find("\"Meta\": 2147483647"), std::string::npos);

    // The lower end works the same way: taking 10 from -2147483647 stops at -2147483648, the
    // smallest int, written as -Max - 1.
    progress->BaseParts = -Max;
    items->RemoveItem(Item(ItemType::BaseParts, 10));
    EXPECT_EQ(progress->BaseParts, -Max - 1);
}
