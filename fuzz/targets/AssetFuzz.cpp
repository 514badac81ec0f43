// The designer data: the configuration assets, level maps, wave scripts, chest and treasure
// definitions. Each is read the way the game reads it; a text that is refused must be answered
// by one error naming its file, and what was read must write and read back the same where the
// record can write itself.
#include <nlohmann/json.hpp>

#include "FuzzTarget.h"
#include "LevelCheck.h"
#include "ScriptableObjects/BalanceConfig.h"
#include "ScriptableObjects/BaseUpgradeConfig.h"
#include "ScriptableObjects/ChestConfig.h"
#include "ScriptableObjects/ChestsConfig.h"
#include "ScriptableObjects/CommonConfig.h"
#include "ScriptableObjects/EnemyBarrackConfig.h"
#include "ScriptableObjects/LevelMapData.h"
#include "ScriptableObjects/LevelsConfig.h"
#include "ScriptableObjects/PanelsConfig.h"
#include "ScriptableObjects/SoundsConfig.h"
#include "ScriptableObjects/SpawnWave.h"
#include "ScriptableObjects/TreasureConfig.h"
#include "ScriptableObjects/TreasuresConfig.h"
#include "Utils/Debugger/LogsCategorySetting.h"
#include "Utils/JsonReader.h"
#include "Views/Tutor/TutorialStages.h"

namespace {

using Hexhold::JsonReader;
using HexholdFuzz::Check;

// Searching backwards from position 0 can match only at the very start, so this is a prefix test:
// "assets/Waves/Fuzzed.json: " must open the message. An empty error fails it too, which catches a
// reader that refuses a text without saying why.
void CheckNamesFile(const std::string& error, const std::string& file) {
    Check(error.rfind(file + ": ", 0) == 0, "an error names not its file " + file + ": " + error);
}

// `read(reader, root)` as the configuration root calls an asset's reader.
template <class Read>
bool ReadJson(const std::string& file, const std::string& input, Read read) {
    JsonReader reader(file);
    nlohmann::json root;
    // The order matters: read runs only on a root that parsed, and the reader's own state is asked
    // last, so a read that returns true after the reader recorded an error still counts as
    // refused.
    const bool ok = reader.Parse(input, root) && read(reader, root) && reader.ok();
    if (!ok) CheckNamesFile(reader.Error(), file);
    return ok;
}

// Covers assets that are only read: the target checks the error of a refused text and ignores the
// result of an accepted one, as there is no written form to compare.
template <class Asset>
void RegisterAsset(const char* target, const char* assetName) {
    // For "SoundsConfig" this gives assets/Config/SoundsConfig.json. The path only labels errors,
    // as the text itself comes from the input. The lambda keeps its own copy of the string,
    // because it runs long after this function has returned.
    const std::string file = std::string("assets/Config/") + assetName + ".json";
    HexholdFuzz::Targets().push_back(
        {target, [file](const std::string& input) {
             // A fresh asset for each input, so nothing read from one input can affect the next
             // and a finding can be replayed alone.
             Asset asset;
             ReadJson(file, input, [&](JsonReader& r, const nlohmann::json& root) { return asset.Read(r, root); });
         }});
}

// A definition that writes itself (ToJson) reads back from what it wrote as the same definition.
template <class Definition>
void RegisterDefinition(const char* target, const char* file) {
    // The lambda captures file as a bare pointer, so callers must pass a string that lives as long
    // as the process, such as a literal.
    HexholdFuzz::Targets().push_back(
        {target, [file](const std::string& input) {
             Definition definition;
             if (!ReadJson(file, input,
                           [&](JsonReader& r, const nlohmann::json& root) { return definition.FromJson(r, root); }))
                 return;
             // The first input may spell the same definition in many ways, with other spacing or
             // member order, so it is not compared itself. Its written form is the reference for
             // the second round.
             const std::string written = definition.ToJson().dump();
             Definition again;
             Check(ReadJson(file, written,
                            [&](JsonReader& r, const nlohmann::json& root) { return again.FromJson(r, root); }),
                   "a definition does not read back what it wrote: " + written);
             // Compared as dumped text, so the definition needs no equality operator, but a member
             // that ToJson leaves out goes unnoticed here.
             Check(again.ToJson().dump() == written, "a definition reads back different: " + written);
         }});
}

// Wave scripts read through their FromText, as a barrack reads them, and written back.
template <class Script>
void RegisterScript(const char* target, const char* file) {
    HexholdFuzz::Targets().push_back({target, [file](const std::string& input) {
                                          Script script;
                                          std::string error;
                                          // FromText parses the text itself and reports through
                                          // error, so ReadJson is not used and the file name is
                                          // checked here directly.
                                          if (!Script::FromText(file, input, script, error)) {
                                              CheckNamesFile(error, file);
                                              return;
                                          }
                                          const std::string written = script.ToJson().dump();
                                          Script again;
                                          Check(Script::FromText(file, written, again, error),
                                                "a wave script does not read back what it wrote: " + error);
                                          // Unlike the definitions, scripts are compared as
                                          // objects with their own operator==, so the check covers
                                          // whatever that operator compares, not the written text.
                                          Check(again == script, "a wave script reads back different: " + written);
                                      }});
}

// A level's map file, read and then checked as the level checker checks a level.
void RunMap(const std::string& input) {
    // A made-up name: the map comes from the input, and the name serves only to label errors and
    // problems.
    const std::string file = "assets/Levels/Fuzzed.json";
    Hexhold::LevelMapData map;
    std::string error;
    if (!Hexhold::LevelMapData::FromText(file, input, map, error)) {
        CheckNamesFile(error, file);
        return;
    }
    // Made once, when the first map is accepted, and reused for every later input, which keeps the
    // cost out of each run. Problems found while building it are collected apart and not checked,
    // since they do not come from the input.
    static std::vector<Hexhold::LevelProblem> contextProblems;
    static const Hexhold::LevelCheck::Context context = Hexhold::LevelCheck::AssetsContext(contextProblems);
    // The same map is checked both as an ordinary level and as a tutorial one. Finding problems is
    // a normal outcome for a fuzzed map; only a problem without a file name fails.
    for (const bool tutorial : {false, true})
        for (const Hexhold::LevelProblem& problem :
             Hexhold::LevelCheck::CheckMap(map, file, "level 1 (map Fuzzed)", tutorial, context))
            Check(!problem.File.empty(), "a problem of a map names no file: " + problem.Message);
    (void)Hexhold::LevelCheck::CollectMetaInfo(map);
}

// The initialiser runs the lambda during static initialisation, which puts the targets in the list
// before main looks one up. The bool exists only to give that call a place, hence maybe_unused.
[[maybe_unused]] const bool registered = [] {
    RegisterAsset<Hexhold::SoundsConfig>("config_sounds", "SoundsConfig");
    RegisterAsset<Hexhold::PanelsConfig>("config_panels", "PanelsConfig");
    RegisterAsset<Hexhold::BalanceConfig>("config_balance", "BalanceConfig");
    RegisterAsset<Hexhold::LevelsConfig>("config_levels", "LevelsConfig");
    RegisterAsset<Hexhold::ChestsConfig>("config_chests", "ChestsConfig");
    RegisterAsset<Hexhold::BaseUpgradeConfig>("config_base_upgrade", "BaseUpgradeConfig");
    RegisterAsset<Hexhold::TreasuresConfig>("config_treasures", "TreasuresConfig");
    RegisterAsset<Hexhold::CommonConfig>("config_common", "CommonConfig");
    RegisterAsset<Hexhold::TutorialStages>("config_tutorial_stages", "TutorialStages");
    // Registered by hand because its reader is a free function that fills a settings object, while
    // RegisterAsset expects a type with a Read member.
    HexholdFuzz::Targets().push_back({"config_logs_categories", [](const std::string& input) {
                                          Hexhold::LogsCategorySettings settings;
                                          ReadJson("assets/Config/LogsCategorySettings.json", input,
                                                   [&](JsonReader& r, const nlohmann::json& root) {
                                                       return Hexhold::ReadLogsCategorySettings(r, root, settings);
                                                   });
                                      }});
    RegisterDefinition<Hexhold::ChestConfig>("chest", "assets/Chests/fuzzed_chest.json");
    RegisterDefinition<Hexhold::TreasureConfig>("treasure", "assets/Treasures/fuzzed_treasure.json");
    RegisterScript<Hexhold::EnemyBarrackConfig>("wave_script", "assets/Waves/Fuzzed.json");
    RegisterScript<Hexhold::SpawnWave>("reactive_wave_script", "assets/Waves/FuzzedReactive.json");
    HexholdFuzz::Targets().push_back({"level_map", RunMap});
    return true;
}();

}  // namespace
