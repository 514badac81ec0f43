/*
 * Holds the player's progress in memory and keeps it as separate JSON records in the key-value
 * store. Loading goes through LoadRecord, which parses a text and hands it to a reader that fills
 * locals and assigns the members only when the record is sound; saving goes through SaveRecord.
 * Both have a second route that leaves the store alone: CheckRecords runs the readers on given
 * texts in a scratch object, and RecordsAsSaved collects the documents. Init has to load before it
 * restores the debug level and fills in absent towers. The level functions map a growing level
 * number onto the finite configured list.
 */
#include "Managers/ProgressManager.h"

#include <cstdlib>
#include <limits>

#include "Options/Config.h"
#include "Platform/Framework/Context.h"
#include "Platform/JsonText.h"
#include "Platform/KeyValueStore.h"
#include "Platform/Log.h"
#include "Platform/Services.h"
#include "Utils/Debugger/Debugger.h"
#include "Utils/JsonReader.h"
#include "Utils/SaturatingInt.h"
#include "Utils/Signals.h"

namespace Hexhold {

ProgressManager* ProgressManager::Instance = nullptr;

namespace {

using json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

const char* CurrencyName(CurrencyType type) {
    switch (type) {
        case CurrencyType::Coin: return "Coin";
        case CurrencyType::Meta: return "Meta";
    }
    return "";
}

// Searches through CurrencyName, so reading and writing share one spelling. The match is
// case-sensitive, and out stays untouched when nothing matches.
bool ParseCurrency(const std::string& name, CurrencyType& out) {
    for (CurrencyType type : {CurrencyType::Coin, CurrencyType::Meta})
        if (name == CurrencyName(type)) {
            out = type;
            return true;
        }
    return false;
}

// Guards the cast from a stored number: casting an unknown number would give a TowerType that
// matches no kind in AllTowerTypes.
bool IsTowerType(int value) {
    for (TowerType type : AllTowerTypes)
        if (static_cast<int>(type) == value) return true;
    return false;
}

// A treasure id as the record writes it: a plain decimal integer.
bool ParseTreasureId(const std::string& text, int& out) {
    // Eleven characters are enough for the longest int, -2147483648, and few enough that strtoll
    // cannot overflow.
    if (text.empty() || text.size() > 11) return false;
    size_t i = text[0] == '-' ? 1 : 0;
    // Rejects a lone minus sign, which has no digits after it.
    if (i == text.size()) return false;
    for (size_t k = i; k < text.size(); ++k)
        if (text[k] < '0' || text[k] > '9') return false;
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    // Eleven digits can still exceed an int: 99999999999 passes the length test and is refused
    // here.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(value);
    return true;
}

// Reads an object member whose keys are enumeration member names and whose values are integers.
// `out` is only replaced when the member is present and sound.
// Every value must lie from 0 to `highest(key)`: a count or a level is never negative.
template <class E>
void ReadEnumMap(JsonReader& reader, const json& record, const char* name, bool (*parse)(const std::string&, E&),
                 const char* enumName, const std::function<int(E)>& highest, std::map<E, int>& out, bool& present) {
    present = false;
    // An absent member is no error: present stays false, and the caller keeps the value it already
    // has.
    if (!reader.ok() || !record.contains(name)) return;
    const json& value = record.at(name);
    if (!value.is_object()) {
        reader.Fail(name, "expected an object, found " + Platform::ShortJson(value));
        return;
    }
    std::map<E, int> result;
    // Failures inside the loop leave it with break, not return, so that the matching Pop below is
    // reached.
    reader.Push(name);
    for (const auto& item : value.items()) {
        E key{};
        if (!parse(item.key(), key)) {
            reader.Fail(item.key(), std::string("\"") + item.key() + "\" is not a " + enumName);
            break;
        }
        int amount = 0;
        if (!reader.Read(value, item.key().c_str(), amount) ||
            !reader.CheckRange(item.key().c_str(), amount, 0, highest(key)))
            break;
        result[key] = amount;
    }
    reader.Pop();
    // Entries were gathered in a local map, so a bad entry halfway through leaves out as it was
    // and present false.
    if (!reader.ok()) return;
    out = std::move(result);
    present = true;
}

// Reads a list of tower kinds stored by their numbers.
void ReadTowerList(JsonReader& reader, const json& record, const char* name, std::vector<TowerType>& out,
                   bool& present) {
    present = false;
    if (!reader.ok() || !record.contains(name)) return;
    std::vector<TowerType> result;
    reader.ReadList(record, name, [&](const json& item) {
        if (!item.is_number_integer() || item.get<long long>() < std::numeric_limits<int>::min() ||
            item.get<long long>() > std::numeric_limits<int>::max())
            return reader.Fail("", "expected a tower type number, found " + Platform::ShortJson(item));
        // The range test has to come before this narrowing: 4294967297, for example, would be cut
        // down to 1 and could pass for a tower kind.
        const int value = item.get<int>();
        if (!IsTowerType(value)) return reader.Fail("", std::to_string(value) + " is not a TowerType");
        result.push_back(static_cast<TowerType>(value));
        return true;
    });
    if (!reader.ok()) return;
    out = std::move(result);
    present = true;
}

template <class E>
OrderedJson WriteEnumMap(const std::map<E, int>& map, const char* (*name)(E)) {
    // The map is walked in the order of the enumeration values and the ordered object keeps that
    // order, so equal progress gives equal text.
    OrderedJson object = OrderedJson::object();
    for (const auto& [key, value] : map) object[name(key)] = value;
    return object;
}

OrderedJson WriteTowerList(const std::vector<TowerType>& list) {
    OrderedJson array = OrderedJson::array();
    for (TowerType type : list) array.push_back(static_cast<int>(type));
    return array;
}

// A store entry that holds an integer where a record's text belongs.
bool HoldsInteger(const Platform::KeyValueStore& store, const std::string& key) {
    // Text can equal at most one of the two defaults, so getting both back means that the key
    // exists but holds no text. A stored "a" passes the first comparison and fails the second.
    return store.HasKey(key) && store.GetString(key, "a") == "a" && store.GetString(key, "b") == "b";
}

// CurrentLevel returns a reference, so its fallback has to outlive the call; the static gives it
// that lifetime.
const LevelInfo& NoLevel() {
    static const LevelInfo none;
    return none;
}

}  // namespace

// Only the registered object clears the pointer. The scratch object in CheckRecords is destroyed
// while the real one is in use and must not unregister it.
ProgressManager::~ProgressManager() {
    if (Instance == this) Instance = nullptr;
}

void ProgressManager::Inject(Platform::Framework::Injector& in) {
    in(config);
    in(levelPassedSignal);
    in(tutorLevelFinishedSignal);
}

void ProgressManager::Init() {
    Instance = this;
    LoadAll();
    // A debug unlock of every level lasts until the next start of the app.
    if (LevelsPassedBeforeDebug > 0) {
        // With 12 recorded, both level numbers go back to 12. The -1 is saved at once, so the next
        // start finds nothing to restore; a recorded 0 is not restored either.
        MaxPassedActualLevelNum = ChosenLevelNumToPlay = LevelsPassedBeforeDebug;
        LevelsPassedBeforeDebug = -1;
        SaveLevelsInfo();
    }
    for (TowerType type : AllTowerTypes) {
        // Done after loading, because loading replaces the whole maps. try_emplace adds a 0 only
        // for kinds the record lacked and leaves loaded values alone.
        TowerLevels.try_emplace(type, 0);
        TowerParts.try_emplace(type, 0);
    }
}

void ProgressManager::LoadAll() {
    Debugger::Log("ProgressManager.LoadAll", LogsCategory::ProgressManager);
    LoadEach();
    // The device's sound switches: not part of the progress that a copied save carries.
    LoadSoundSettingsInfo();
}

// Serves both LoadAll and the scratch object in CheckRecords. The same eleven records appear here,
// in SaveEach and in RecordKeys, so a new record has to be added to all three.
void ProgressManager::LoadEach() {
    LoadFirstLaunchInfo();
    LoadLevelsInfo();
    LoadTowersInfo();
    LoadCurrenciesInfo();
    LoadChestsInfo();
    LoadTreasuresInfo();
    LoadShownLobbyTutorInfo();
    LoadDontShowLobbyOnRestartInfo();
    LoadBasePartsInfo();
    LoadBaseUpgradeLevelInfo();
    LoadTipsInfo();
}

void ProgressManager::SaveAll() {
    Debugger::Log("ProgressManager.SaveAll", LogsCategory::ProgressManager);
    SaveEach();
}

// The sound switches are not among these records; changing them needs its own call of
// SaveSoundSettingsInfo.
void ProgressManager::SaveEach() {
    SaveFirstLaunchInfo();
    SaveLevelsInfo();
    SaveTowersInfo();
    SaveCurrenciesInfo();
    SaveChests();
    SaveTreasuresInfo();
    SaveShownLobbyTutorInfo();
    SaveDontShowLobbyOnRestartInfo();
    SaveBasePartsInfo();
    SaveBaseUpgradeLevelInfo();
    SaveTipsInfo();
}

const std::vector<std::string>& ProgressManager::RecordKeys() {
    static const std::vector<std::string> keys = {
        FIRST_LAUNCH_INFO,
        LEVELS_INFO,
        TOWERS_INFO,
        CURRENCIES_INFO,
        CHESTS_INFO,
        TREASURES_INFO,
        SHOWN_LOBBY_TUTOR_INFO,
        DONT_SHOW_LOBBY_ON_RESTART_INFO,
        BASE_PARTS_INFO,
        BASE_UPGRADE_LEVEL_INFO,
        TIPS_INFO,
    };
    return keys;
}

OrderedJson ProgressManager::RecordsAsSaved() {
    OrderedJson records = OrderedJson::object();
    // While this pointer is set, SaveRecord puts each document into the local object and touches
    // neither the store nor the log. It has to be reset before the return, or later saves would go
    // to a dead object.
    collectedRecords = &records;
    SaveEach();
    collectedRecords = nullptr;
    return records;
}

std::string ProgressManager::CheckRecords(const std::map<std::string, std::string>& texts) const {
    // Init is not called on the scratch object, so Instance keeps pointing at the real one. It
    // gets the config because the readers take the highest tower and base levels from there.
    ProgressManager scratch;  // the readers fill its fields, not ours
    scratch.levelsConfig = levelsConfig;
    scratch.config = config;
    RecordCheck check{&texts, {}};
    scratch.recordCheck = &check;
    scratch.LoadEach();
    // Empty when every record is present and sound, otherwise the first problem found.
    return check.problem;
}

// --- Reading and writing one record ---

std::string ProgressManager::ReadRecord(const char* key, const std::string& text, const Reader& read) {
    JsonReader reader(key);
    json record;
    if (!reader.Parse(text, record)) return reader.Error();
    if (!record.is_object()) return std::string(key) + ": expected a JSON object, found " + Platform::ShortJson(record);
    // A reader can signal failure by returning false or by leaving an error in the JsonReader;
    // either one rejects the record.
    if (!read(record, reader) || !reader.ok()) return reader.Error();
    return "";
}

void ProgressManager::LoadRecord(const char* key, const char* logName, const Reader& read) {
    // Check mode: the text comes from the given map, and a problem is noted instead of logged or
    // copied aside. Once one is noted, the remaining records are skipped.
    if (recordCheck != nullptr) {
        if (!recordCheck->problem.empty()) return;
        const auto it = recordCheck->texts->find(key);
        if (it == recordCheck->texts->end())
            recordCheck->problem = std::string(key) + ": the record is missing";
        else
            recordCheck->problem = ReadRecord(key, it->second, read);
        return;
    }
    Platform::KeyValueStore& store = Platform::KeyValueStore::Instance();
    // Tested before the text is read, because GetString answers with its default for such an entry
    // and the damaged record could pass for an absent one.
    if (HoldsInteger(store, key)) {
        KeepCorruptRecord(key, std::string(key) + ": holds the integer " + std::to_string(store.GetInt(key)) +
                                   " instead of a JSON text");
        return;
    }
    const std::string text = store.GetString(key);
    if (text.empty()) return;  // a fresh install

    // By the time an empty problem comes back, the reader has already assigned the members. On any
    // other result they still hold their earlier values.
    if (const std::string problem = ReadRecord(key, text, read); !problem.empty()) {
        KeepCorruptRecord(key, problem);
        return;
    }
    // Parsed again in member order, so the log shows the record as it is stored.
    const OrderedJson inOrder = OrderedJson::parse(text, nullptr, false);
    // The replace handler substitutes bytes that are not valid UTF-8, where dump would throw by
    // default and a log line would interrupt the loading.
    Debugger::Log(std::string(logName) +
                      " has been loaded: " + inOrder.dump(-1, ' ', false, OrderedJson::error_handler_t::replace),
                  LogsCategory::ProgressManager);
}

// Makes the copy as soon as the fault is found, because the next save of this record overwrites
// the original entry with the values held in memory.
void ProgressManager::KeepCorruptRecord(const char* key, const std::string& problem) {
    Platform::KeyValueStore& store = Platform::KeyValueStore::Instance();
    const std::string base = std::string(key) + CorruptSuffix;
    const bool isInteger = HoldsInteger(store, key);
    const std::string text = store.GetString(key);
    // Compares kind as well as value, so the integer 5 and the text "5" count as different
    // contents.
    const auto holdsSame = [&](const std::string& name) {
        return isInteger ? HoldsInteger(store, name) && store.GetInt(name) == store.GetInt(key)
                         : store.HasKey(name) && !HoldsInteger(store, name) && store.GetString(name) == text;
    };
    // An earlier copy may hold different text that is just as much the player's, so it is never
    // replaced: a new text goes under the first free numbered name.
    std::string copy = base;
    // If the plain name and _2 hold other contents, the copy goes to _3. A damaged record met
    // again on the next start stops at its own earlier copy, so copies do not pile up.
    for (int n = 2; store.HasKey(copy) && !holdsSame(copy); ++n) copy = base + "_" + std::to_string(n);
    // The loop ends at a free name or at an identical copy; only a free name needs writing.
    if (!store.HasKey(copy)) {
        if (isInteger)
            store.SetInt(copy, store.GetInt(key));
        else
            store.SetString(copy, text);
        // Flushed at once, even while a SaveBatch is open, since this copy may soon be the only
        // one left.
        store.Save();
    }
    Platform::Log::Error("ProgressManager: " + problem +
                         "; the record is ignored (defaults kept) and its text kept under " + copy);
}

// Batches may nest, because they are counted. Each holds a reference to the manager and must end
// before the manager does.
ProgressManager::SaveBatch::SaveBatch(ProgressManager& progress) : progress(progress) { ++progress.openBatches; }

ProgressManager::SaveBatch::~SaveBatch() {
    // With two nested batches, the inner one lowers the count from 2 to 1 and returns; the outer
    // one reaches 0 and flushes once for both. If nothing was saved in between, there is no flush.
    if (--progress.openBatches > 0 || !progress.batchedUnflushed) return;
    progress.batchedUnflushed = false;
    Platform::KeyValueStore::Instance().Save();
}

void ProgressManager::SaveRecord(const char* key, const char* logName, const OrderedJson& record) {
    // This test comes first, so collecting changes no store entry and also leaves batchedUnflushed
    // alone.
    if (collectedRecords != nullptr) {
        (*collectedRecords)[key] = record;
        return;
    }
    Platform::KeyValueStore& store = Platform::KeyValueStore::Instance();
    store.SetString(key, record.dump(2));
    // The entry has been set in either case; an open batch only postpones the flush to the end of
    // the outermost one.
    if (openBatches > 0)
        batchedUnflushed = true;
    else
        store.Save();
    // Compact, so that each record stays one line of the log.
    Debugger::Log(std::string(logName) + " has been saved: " + record.dump(), LogsCategory::ProgressManager);
}

// --- The records ---

void ProgressManager::LoadFirstLaunchInfo() {
    LoadRecord(FIRST_LAUNCH_INFO, "FirstLaunchInfo", [this](const json& record, JsonReader& reader) {
        bool completed = false;
        if (!reader.Read(record, "firstLaunchCompleted", completed)) return false;
        IsFirstLaunchCompleted = completed;
        return true;
    });
}

void ProgressManager::SaveFirstLaunchInfo() {
    OrderedJson record;
    record["firstLaunchCompleted"] = IsFirstLaunchCompleted;
    SaveRecord(FIRST_LAUNCH_INFO, "FirstLaunchInfo", record);
}

void ProgressManager::LoadLevelsInfo() {
    LoadRecord(LEVELS_INFO, "LevelsInfo", [this](const json& record, JsonReader& reader) {
        int level = 0;
        int levelsBeforeDebug = 0;
        reader.Read(record, "level", level);
        reader.Read(record, "levels_before_debug", levelsBeforeDebug);
        reader.CheckRange("level", level, 0, MaxLevelNum);
        // -1 has to be accepted here, as Init writes it after restoring the level from before a
        // debug unlock.
        reader.CheckRange("levels_before_debug", levelsBeforeDebug, -1, MaxLevelNum);
        // One test covers the four calls above, whose own results are ignored. Neither level
        // number changes unless both are sound.
        if (!reader.ok()) return false;
        MaxPassedActualLevelNum = level;
        LevelsPassedBeforeDebug = levelsBeforeDebug;
        // The chosen level is not stored; after loading, it follows the newest level.
        ChosenLevelNumToPlay = MaxPassedActualLevelNum;
        return true;
    });
}

void ProgressManager::SaveLevelsInfo() {
    OrderedJson record;
    record["level"] = MaxPassedActualLevelNum;
    record["levels_before_debug"] = LevelsPassedBeforeDebug;
    SaveRecord(LEVELS_INFO, "LevelsInfo", record);
}

void ProgressManager::LoadTowersInfo() {
    LoadRecord(TOWERS_INFO, "TowersInfo", [this](const json& record, JsonReader& reader) {
        std::map<TowerType, int> levels, parts;
        std::vector<TowerType> shown, opened;
        bool hasLevels = false, hasParts = false, hasShown = false, hasOpened = false;
        // A level beyond a kind's table would index past it; without the tables only the sign is known.
        const std::function<int(TowerType)> highestLevel = [this](TowerType type) {
            const TowerConfig* tower = config != nullptr ? config->BalanceConfig().GetTowerConfig(type) : nullptr;
            // The lower bound of 0 keeps the range from being empty: if MaxLevel gave -1, even
            // level 0 would otherwise be refused.
            return tower != nullptr ? std::max(0, tower->MaxLevel()) : std::numeric_limits<int>::max();
        };
        const std::function<int(TowerType)> anyCount = [](TowerType) { return std::numeric_limits<int>::max(); };
        ReadEnumMap(reader, record, "towerLevels", &TryParse, "TowerType", highestLevel, levels, hasLevels);
        ReadEnumMap(reader, record, "towerParts", &TryParse, "TowerType", anyCount, parts, hasParts);
        ReadTowerList(reader, record, "towersShownToken", shown, hasShown);
        ReadTowerList(reader, record, "towersOpenedToken", opened, hasOpened);
        if (!reader.ok()) return false;
        // Assigned only after all four members were read, so a fault in the last one still
        // protects the first. A sound record with only towerLevels replaces that map and leaves
        // the other three members as they are.
        if (hasLevels) TowerLevels = std::move(levels);
        if (hasParts) TowerParts = std::move(parts);
        if (hasShown) NewTowersShown = std::move(shown);
        if (hasOpened) OpenedTowers = std::move(opened);
        return true;
    });
}

void ProgressManager::SaveTowersInfo() {
    OrderedJson record;
    // The maps store kinds by name and the two lists store them by number. Renaming a kind would
    // therefore make existing maps unreadable, and renumbering one would change what existing
    // lists mean.
    record["towerLevels"] = WriteEnumMap(TowerLevels, &ToString);
    record["towerParts"] = WriteEnumMap(TowerParts, &ToString);
    record["towersShownToken"] = WriteTowerList(NewTowersShown);
    record["towersOpenedToken"] = WriteTowerList(OpenedTowers);
    SaveRecord(TOWERS_INFO, "TowersInfo", record);
}

void ProgressManager::LoadCurrenciesInfo() {
    LoadRecord(CURRENCIES_INFO, "CurrenciesInfo", [this](const json& record, JsonReader& reader) {
        std::map<CurrencyType, int> currencies;
        bool present = false;
        ReadEnumMap(reader, record, "currencies", &ParseCurrency, "CurrencyType",
                    std::function<int(CurrencyType)>([](CurrencyType) { return std::numeric_limits<int>::max(); }),
                    currencies, present);
        if (!reader.ok()) return false;
        // The whole map is replaced, so a currency missing from the record's object is afterwards
        // absent from Currencies rather than 0.
        if (present) Currencies = std::move(currencies);
        return true;
    });
}

void ProgressManager::SaveCurrenciesInfo() {
    OrderedJson record;
    record["currencies"] = WriteEnumMap(Currencies, &CurrencyName);
    SaveRecord(CURRENCIES_INFO, "CurrenciesInfo", record);
}

void ProgressManager::LoadChestsInfo() {
    LoadRecord(CHESTS_INFO, "ChestsInfo", [this](const json& record, JsonReader& reader) {
        // A record without the list is accepted and leaves the present chests in place; an empty
        // list, by contrast, clears them.
        if (!record.contains("chests")) return true;
        std::vector<ChestData> chests;
        reader.ReadList(record, "chests", [&](const json& item) {
            ChestData chest;
            if (!ChestData::FromJson(item, reader, chest)) return false;
            chests.push_back(chest);
            return true;
        });
        // One unsound chest rejects the whole record, so the list is never replaced by just the
        // chests read before the fault.
        if (!reader.ok()) return false;
        Chests = std::move(chests);
        return true;
    });
}

void ProgressManager::SaveChests() {
    OrderedJson chests = OrderedJson::array();
    for (const ChestData& chest : Chests) chests.push_back(chest.ToJson());
    OrderedJson record;
    record["chests"] = chests;
    SaveRecord(CHESTS_INFO, "ChestsInfo", record);
}

void ProgressManager::LoadTreasuresInfo() {
    LoadRecord(TREASURES_INFO, "TreasuresInfo", [this](const json& record, JsonReader& reader) {
        if (!record.contains("treasures")) return true;
        // Each list position keeps its own map, so the order of the list has to survive saving and
        // loading.
        std::vector<std::map<int, bool>> levels;
        reader.ReadList(record, "treasures", [&](const json& level) {
            if (!level.is_object())
                return reader.Fail("", "expected an object of treasure ids, found " + Platform::ShortJson(level));
            std::map<int, bool> treasures;
            for (const auto& item : level.items()) {
                int id = 0;
                if (!ParseTreasureId(item.key(), id))
                    return reader.Fail(item.key(), "\"" + item.key() + "\" is not a treasure id (a decimal integer)");
                bool available = false;
                if (!reader.Read(level, item.key().c_str(), available)) return false;
                // Different spellings of one id, such as "07" and "7", end in the same entry, and
                // the one visited last decides its value.
                treasures[id] = available;
            }
            levels.push_back(std::move(treasures));
            return true;
        });
        if (!reader.ok()) return false;
        TreasuresOnLevels = std::move(levels);
        return true;
    });
}

void ProgressManager::SaveTreasuresInfo() {
    OrderedJson treasures = OrderedJson::array();
    for (const auto& level : TreasuresOnLevels) {
        OrderedJson ids = OrderedJson::object();
        // JSON object keys are text, so id 7 is written as "7", the plain decimal form that
        // ParseTreasureId reads back.
        for (const auto& [id, available] : level) ids[std::to_string(id)] = available;
        treasures.push_back(ids);
    }
    OrderedJson record;
    record["treasures"] = treasures;
    SaveRecord(TREASURES_INFO, "TreasuresInfo", record);
}

void ProgressManager::LoadShownLobbyTutorInfo() {
    LoadRecord(SHOWN_LOBBY_TUTOR_INFO, "ShownLobbyTutorInfo", [this](const json& record, JsonReader& reader) {
        bool shown = false;
        if (!reader.Read(record, "lobbyTutor", shown)) return false;
        ShownLobbyTutor = shown;
        return true;
    });
}

void ProgressManager::SaveShownLobbyTutorInfo() {
    OrderedJson record;
    record["lobbyTutor"] = ShownLobbyTutor;
    SaveRecord(SHOWN_LOBBY_TUTOR_INFO, "ShownLobbyTutorInfo", record);
}

void ProgressManager::LoadDontShowLobbyOnRestartInfo() {
    LoadRecord(DONT_SHOW_LOBBY_ON_RESTART_INFO, "DontShowLobbyOnRestartInfo",
               [this](const json& record, JsonReader& reader) {
                   bool dontShow = false;
                   if (!reader.Read(record, "dontShowLobby", dontShow)) return false;
                   DontShowLobbyOnRestart = dontShow;
                   return true;
               });
}

void ProgressManager::SaveDontShowLobbyOnRestartInfo() {
    OrderedJson record;
    record["dontShowLobby"] = DontShowLobbyOnRestart;
    SaveRecord(DONT_SHOW_LOBBY_ON_RESTART_INFO, "DontShowLobbyOnRestartInfo", record);
}

void ProgressManager::LoadBasePartsInfo() {
    LoadRecord(BASE_PARTS_INFO, "BasePartsInfo", [this](const json& record, JsonReader& reader) {
        int parts = 0;
        // The range is checked only if the read succeeded, and a negative count rejects the record
        // with BaseParts unchanged.
        if (!reader.Read(record, "baseParts", parts) || !reader.CheckAtLeast("baseParts", parts, 0)) return false;
        BaseParts = parts;
        return true;
    });
}

void ProgressManager::SaveBasePartsInfo() {
    OrderedJson record;
    record["baseParts"] = BaseParts;
    SaveRecord(BASE_PARTS_INFO, "BasePartsInfo", record);
}

void ProgressManager::LoadBaseUpgradeLevelInfo() {
    LoadRecord(BASE_UPGRADE_LEVEL_INFO, "BaseUpgradeLevelInfo", [this](const json& record, JsonReader& reader) {
        int level = 0;
        const int levels = config != nullptr ? static_cast<int>(config->BaseUpgradeConfig().Levels.size()) : 0;
        // Levels count from 0, so a table of 6 entries allows 0 to 5. With no config or an empty
        // table there is no upper limit to compare with, and any level that is not negative is
        // accepted.
        const int highest = levels > 0 ? levels - 1 : std::numeric_limits<int>::max();
        if (!reader.Read(record, "baseUpgradeLevel", level) ||
            !reader.CheckRange("baseUpgradeLevel", level, 0, highest))
            return false;
        BaseUpgradeLevel = level;
        return true;
    });
}

void ProgressManager::SaveBaseUpgradeLevelInfo() {
    OrderedJson record;
    record["baseUpgradeLevel"] = BaseUpgradeLevel;
    SaveRecord(BASE_UPGRADE_LEVEL_INFO, "BaseUpgradeLevelInfo", record);
}

void ProgressManager::LoadTipsInfo() {
    LoadRecord(TIPS_INFO, "TipsInfo", [this](const json& record, JsonReader& reader) {
        bool treasureTip = false;
        bool challengeTip = false;
        reader.Read(record, "treasureTip", treasureTip);
        reader.Read(record, "challengeTip", challengeTip);
        // Both flags are read before either is assigned, so a fault in one leaves both tips as
        // they were.
        if (!reader.ok()) return false;
        ShowedTreasureTip = treasureTip;
        ShowedChallengeTip = challengeTip;
        return true;
    });
}

void ProgressManager::SaveTipsInfo() {
    OrderedJson record;
    record["treasureTip"] = ShowedTreasureTip;
    record["challengeTip"] = ShowedChallengeTip;
    SaveRecord(TIPS_INFO, "TipsInfo", record);
}

// Called from LoadAll but not from LoadEach, so CheckRecords neither requires this record nor
// looks at it.
void ProgressManager::LoadSoundSettingsInfo() {
    LoadRecord(SOUND_SETTINGS_INFO, "SoundSettingsInfo", [this](const json& record, JsonReader& reader) {
        bool sound = true;
        bool music = true;
        reader.Read(record, "sound", sound);
        reader.Read(record, "music", music);
        if (!reader.ok()) return false;
        SoundOn = sound;
        MusicOn = music;
        return true;
    });
}

void ProgressManager::SaveSoundSettingsInfo() {
    OrderedJson record;
    record["sound"] = SoundOn;
    record["music"] = MusicOn;
    SaveRecord(SOUND_SETTINGS_INFO, "SoundSettingsInfo", record);
}

// --- Levels ---

int ProgressManager::LoopedLevelIndex(int actualLevelNum) const {
    const int count = levelsConfig ? static_cast<int>(levelsConfig->Levels.size()) : 0;
    // Returns 0 for the tutorial level and for a missing or empty list, which also avoids a
    // division by zero. The result alone does not tell these cases from the first level, so
    // CurrentLevel tests for them beforehand.
    if (actualLevelNum < 1 || count == 0) return 0;
    // Level numbers start at 1 and indexes at 0: with 10 configured levels, 1 gives 0, 10 gives 9
    // and 11 starts again at 0.
    return (actualLevelNum - 1) % count;
}

const LevelInfo& ProgressManager::CurrentLevel() const {
    if (levelsConfig == nullptr) {
        Platform::Log::Error("ProgressManager: no LevelsConfig was handed over, so there is no level to play");
        return NoLevel();
    }
    if (IsTutorLevel()) return levelsConfig->TutorLevel;
    // Has to precede the indexing below, since an index of 0 would already be out of bounds in an
    // empty list.
    if (levelsConfig->Levels.empty()) {
        Platform::Log::Error(
            "ProgressManager: LevelsConfig has no levels; the tutorial level is played instead of level " +
            std::to_string(ChosenLevelNumToPlay));
        return levelsConfig->TutorLevel;
    }
    const int index = ChosenLoopedLevelNumToPlay(), pass = LoopPass(ChosenLevelNumToPlay);
    // On the first pass the configured entry itself is returned, without a copy.
    if (pass == 0) return levelsConfig->Levels[static_cast<size_t>(index)];
    // Later passes are built into a member so that a reference can be returned. The next call for
    // a looped level overwrites it, so a caller that needs the level for longer should copy it.
    loopedLevel = levelsConfig->Looped(index, pass);
    return loopedLevel;
}

int ProgressManager::LoopPass(int actualLevelNum) const {
    const int count = levelsConfig ? static_cast<int>(levelsConfig->Levels.size()) : 0;
    if (actualLevelNum < 1 || count == 0) return 0;
    // Integer division counts the completed rounds: with 10 configured levels, 1 to 10 give 0, 11
    // to 20 give 1 and 23 gives 2.
    return (actualLevelNum - 1) / count;
}

void ProgressManager::LevelPassed() {
    // Dispatched before anything changes, so listeners called now still see the old level number
    // and the experience of the level just won.
    if (levelPassedSignal) levelPassedSignal->Dispatch();
    // Has to be tested before the advance below, which raises the number from 0 to 1.
    if (MaxPassedActualLevelNum == 0) {
        // The next restart goes straight into level 1, without the lobby.
        DontShowLobbyOnRestart = true;
        if (tutorLevelFinishedSignal) tutorLevelFinishedSignal->Dispatch();
        Platform::Publisher::RequestRateApp();
    }
    // Only winning the newest level advances; winning an older one again changes nothing.
    if (MaxPassedActualLevelNum == ChosenLevelNumToPlay) {
        // With 7 as the newest level, winning 7 moves both numbers to 8, while winning 3 leaves
        // them at 7 and 3. This method itself writes no record, so the change still has to be
        // saved.
        MaxPassedActualLevelNum = ChosenLevelNumToPlay = SaturatingAdd(MaxPassedActualLevelNum, 1);
    }
    ClearTempProgression();
}

void ProgressManager::LevelLose(LoseReason reason) {
    (void)reason;
    ClearTempProgression();
}

// Neither value belongs to a stored record: both last for one level, and winning and losing reset
// them alike.
void ProgressManager::ClearTempProgression() {
    CollectedXp = 0;
    PlayerLevel = 0;
}

}  // namespace Hexhold
