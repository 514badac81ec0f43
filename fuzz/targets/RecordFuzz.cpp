// The eleven save records: the JSON text under each key of the store, as ProgressManager loads it.
#include "FuzzTarget.h"
#include "Managers/ProgressManager.h"
#include "Platform/KeyValueStore.h"
#include "Platform/World.h"

namespace {

using Hexhold::ProgressManager;
using HexholdFuzz::Check;

// Ties one fuzz target to a store key and to the loader and saver for that same key. The rows must
// agree, because RunRecord looks under key both for the text a load refused and for the text a
// save wrote.
struct Record {
    const char* target;
    const char* key;
    void (ProgressManager::*load)();
    void (ProgressManager::*save)();
};

// A progress manager over a store of its own that holds `text` under the record's key.
struct Loaded {
    Platform::KeyValueStore store;
    // Declared after the store, whose pointer it is given: members are destroyed in reverse order,
    // so the store outlives both the world and the manager.
    Platform::World world;  // the store is the world's
    ProgressManager progress;
    // Copied out of the log, which ends with the constructor; errors logged by a later save are
    // not in it.
    std::vector<std::string> errors;

    Loaded(const Record& record, const std::string& text) {
        world.UseStore(&store);
        store.SetString(record.key, text);
        HexholdFuzz::ErrorLog log;
        (progress.*record.load)();
        errors = log.Errors();
    }
    // Writes back under the key the input was placed at, so anything to be checked against the
    // input has to be checked before this call.
    std::string Saved(const Record& record) {
        (progress.*record.save)();
        return store.GetString(record.key);
    }
};

void RunRecord(const Record& record, const std::string& input) {
    // The store starts with record.key alone, so finding this second key after the load is the
    // sign that the load refused the text.
    const std::string corruptKey = std::string(record.key) + ProgressManager::CorruptSuffix;
    std::string firstSave;
    {
        Loaded loaded(record, input);
        if (loaded.store.HasKey(corruptKey)) {
            // Refused: one error naming the record, and the text kept as it was.
            Check(loaded.errors.size() == 1,
                  "a refused record logged " + std::to_string(loaded.errors.size()) + " errors");
            // Indexing is valid only after the count check above.
            Check(loaded.errors[0].find(record.key) != std::string::npos,
                  "the error of a refused record names no record: " + loaded.errors[0]);
            Check(loaded.store.GetString(corruptKey) == input, "a refused record was not kept as it was");
            Check(loaded.store.GetString(record.key) == input, "a refused record was changed in place");
            return;
        }
        // The message is built even when the check passes, so front() must be guarded against an
        // empty list here.
        Check(loaded.errors.empty(),
              "a record that loaded logged an error: " + (loaded.errors.empty() ? "" : loaded.errors.front()));
        // Only this string leaves the block: the first store, world and manager are gone before
        // the second set is built.
        firstSave = loaded.Saved(record);
    }
    // What was loaded is saved, and that save loads and saves again the same.
    Loaded again(record, firstSave);
    Check(!again.store.HasKey(corruptKey), "a saved record was refused when read back: " +
                                               (again.errors.empty() ? std::string() : again.errors.front()));
    // Compared with the first save rather than the input, since accepted JSON may differ from its
    // saved form, for instance in spacing.
    Check(again.Saved(record) == firstSave, "a saved record reads back different");
}

const Record records[] = {
    {"record_first_launch", ProgressManager::FIRST_LAUNCH_INFO, &ProgressManager::LoadFirstLaunchInfo,
     &ProgressManager::SaveFirstLaunchInfo},
    {"record_levels", ProgressManager::LEVELS_INFO, &ProgressManager::LoadLevelsInfo, &ProgressManager::SaveLevelsInfo},
    {"record_towers", ProgressManager::TOWERS_INFO, &ProgressManager::LoadTowersInfo, &ProgressManager::SaveTowersInfo},
    {"record_currencies", ProgressManager::CURRENCIES_INFO, &ProgressManager::LoadCurrenciesInfo,
     &ProgressManager::SaveCurrenciesInfo},
    {"record_chests", ProgressManager::CHESTS_INFO, &ProgressManager::LoadChestsInfo, &ProgressManager::SaveChests},
    {"record_treasures", ProgressManager::TREASURES_INFO, &ProgressManager::LoadTreasuresInfo,
     &ProgressManager::SaveTreasuresInfo},
    {"record_shown_lobby_tutor", ProgressManager::SHOWN_LOBBY_TUTOR_INFO, &ProgressManager::LoadShownLobbyTutorInfo,
     &ProgressManager::SaveShownLobbyTutorInfo},
    {"record_dont_show_lobby", ProgressManager::DONT_SHOW_LOBBY_ON_RESTART_INFO,
     &ProgressManager::LoadDontShowLobbyOnRestartInfo, &ProgressManager::SaveDontShowLobbyOnRestartInfo},
    {"record_base_parts", ProgressManager::BASE_PARTS_INFO, &ProgressManager::LoadBasePartsInfo,
     &ProgressManager::SaveBasePartsInfo},
    {"record_base_upgrade_level", ProgressManager::BASE_UPGRADE_LEVEL_INFO, &ProgressManager::LoadBaseUpgradeLevelInfo,
     &ProgressManager::SaveBaseUpgradeLevelInfo},
    {"record_tips", ProgressManager::TIPS_INFO, &ProgressManager::LoadTipsInfo, &ProgressManager::SaveTipsInfo},
};

// Initialised for its side effect of adding the targets; it has to follow records, because
// initialisation within a file runs in order of declaration.
[[maybe_unused]] const bool registered = [] {
    // The loop variable must stay a reference: each lambda then refers to an array element, which
    // lasts as long as the program, and not to a copy that ends with the iteration.
    for (const Record& record : records)
        HexholdFuzz::Targets().push_back(
            {record.target, [&record](const std::string& input) { RunRecord(record, input); }});
    return true;
}();

}  // namespace
