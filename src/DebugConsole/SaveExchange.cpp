/*
 * Turns the save into JSON text and takes such text back. Load has Check examine the whole text
 * first and collect each record as its own string; the key/value store is touched only when no
 * problem was found.
 */
#include "DebugConsole/SaveExchange.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "DebugConsole/OstrelDebugger.h"
#include "Managers/ProgressManager.h"
#include "Platform/JsonText.h"
#include "Platform/KeyValueStore.h"
#include "Utils/JsonReader.h"

namespace Hexhold {

std::string SaveExchange::Text(ProgressManager& progress) { return progress.RecordsAsSaved().dump(2); }

namespace {
// Empty when `text` is a whole save whose every record would load, else what is wrong.
std::string Check(const ProgressManager& progress, const std::string& text, std::map<std::string, std::string>& texts) {
    JsonReader reader("the clipboard");
    nlohmann::json save;
    if (!reader.Parse(text, save)) return reader.Error();
    if (!save.is_object()) return "the clipboard holds " + Platform::ShortJson(save) + ", not a save's JSON object";
    const std::vector<std::string>& keys = ProgressManager::RecordKeys();
    for (const auto& [key, record] : save.items()) {
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) return "\"" + key + "\" is not a save record";
        if (!record.is_object()) return key + ": expected a JSON object, found " + Platform::ShortJson(record);
        // Filled along the way, so after a refusal the map may hold only some records and must not
        // be used.
        texts[key] = record.dump(2);
    }
    // Unknown keys were refused above, so past this loop the map holds exactly the expected
    // records.
    for (const std::string& key : keys)
        if (!texts.contains(key)) return key + ": the record is missing";
    return progress.CheckRecords(texts);
}
}  // namespace

bool SaveExchange::Load(ProgressManager& progress, const std::string& text, std::string& problem) {
    std::map<std::string, std::string> texts;
    problem = Check(progress, text, texts);
    if (!problem.empty()) return false;

    Platform::KeyValueStore& store = Platform::KeyValueStore::Instance();
    // There is one backup slot, so the next load overwrites it.
    store.SetString(BackupKey, Text(progress));
    for (const auto& [key, record] : texts) store.SetString(key, record);
    store.SetString(OstrelDebugger::SaveDataKey, text);
    // The result is still true here, so callers must read `problem` after a success too.
    if (!store.Save()) problem = "the store file could not be written: the save is loaded for this run only";
    return true;
}

}  // namespace Hexhold
