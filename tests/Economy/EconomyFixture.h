/*
 * Records every currency and item signal in plain lists and counters, so that economy tests can
 * check what was announced as well as the balances. SetUp gets the managers from the context that
 * the base fixture has made ready, so the base must run first.
 */
#pragma once
// The game's context with its shipped configuration, the managers initialised as at start-up, and
// counters on the economy's signals.
#include <memory>
#include <vector>

#include "Managers/CurrencyManager.h"
#include "Managers/ItemsManager.h"
#include "MapManager/MapFixture.h"
#include "Utils/Signals.h"

class EconomyFixture : public MapFixture {
protected:
    void SetUp() override {
        MapFixture::SetUp();
        currency = Get<Hexhold::CurrencyManager>();
        items = Get<Hexhold::ItemsManager>();
        Get<Hexhold::CurrencyAddedSignal>()->AddListener(this, [this](Hexhold::CurrencyType type, int amount) {
            added.push_back({type, amount});
        });
        Get<Hexhold::CurrencyRemovedSignal>()->AddListener(this, [this](Hexhold::CurrencyType type, int amount) {
            removed.push_back({type, amount});
        });
        Get<Hexhold::OnCurrencyAmountUpdatedSignal>()->AddListener(this, [this] { ++currencyUpdates; });
        Get<Hexhold::OnItemAmountUpdatedSignal>()->AddListener(this, [this] { ++itemUpdates; });
        // Clears whatever the set-up has stored, so a key found later was written by the test's
        // own actions.
        store.DeleteAll();
    }

    int Balance(Hexhold::CurrencyType type) const { return progress->Currencies[type]; }

    struct Change {
        Hexhold::CurrencyType type;
        int amount;
        // Lets tests compare a whole list of changes at once, order included.
        bool operator==(const Change&) const = default;
    };
    std::vector<Change> added, removed;
    int currencyUpdates = 0;
    int itemUpdates = 0;
    Hexhold::CurrencyManager* currency = nullptr;
    Hexhold::ItemsManager* items = nullptr;
};
