#pragma once
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ChestData.h"
#include "ScriptableObjects/LevelsConfig.h"
#include "Types/CurrencyType.h"
#include "Types/LoseReason.h"
#include "Types/TowerType.h"

namespace Platform::Framework {
class Injector;
}

namespace Hexhold {

class Config;
class JsonReader;
class LevelPassedSignal;
class TutorLevelFinishedSignal;

// Everything the player keeps between runs of the app. Other managers and views read and change
// the fields directly and then ask for the record that holds the change to be saved. Each record
// is one JSON text under its own key of the key/value store; every save is flushed to disk at once.
class ProgressManager {
public:
    static constexpr const char* FIRST_LAUNCH_INFO = "FIRST_LAUNCH_INFO";
    static constexpr const char* LEVELS_INFO = "LEVELS_INFO";
    static constexpr const char* TOWERS_INFO = "TOWERS_INFO";
    static constexpr const char* CURRENCIES_INFO = "CURRENCIES_INFO";
    static constexpr const char* CHESTS_INFO = "CHESTS_INFO";
    static constexpr const char* TREASURES_INFO = "TREASURES_INFO";
    static constexpr const char* SHOWN_LOBBY_TUTOR_INFO = "SHOWN_LOBBY_TUTOR_INFO";
    static constexpr const char* DONT_SHOW_LOBBY_ON_RESTART_INFO = "DONT_SHOW_LOBBY_ON_RESTART_INFO";
    static constexpr const char* BASE_PARTS_INFO = "BASE_PARTS_INFO";
    static constexpr const char* BASE_UPGRADE_LEVEL_INFO = "BASE_UPGRADE_LEVEL_INFO";
    static constexpr const char* TIPS_INFO = "TIPS_INFO";
    // The player's sound and music switches: a record of this game's own, saved when switched.
    static constexpr const char* SOUND_SETTINGS_INFO = "SOUND_SETTINGS_INFO";

    // A record that cannot be read is copied under its key followed by this, and left in place.
    static constexpr const char* CorruptSuffix = "_CORRUPT";

    // The highest level number a save may hold: far beyond any real play, and far enough below the
    // int limit that no level arithmetic overflows. A record beyond it is damaged.
    static constexpr int MaxLevelNum = 1'000'000;

    // Set by Init, for code that is not injected.
    static ProgressManager* Instance;

    std::map<CurrencyType, int> Currencies;
    std::map<TowerType, int> TowerParts;
    std::map<TowerType, int> TowerLevels;  // 0-based upgrade level per tower kind
    std::vector<ChestData> Chests;
    bool IsFirstLaunchCompleted = false;
    // 0 until the tutorial level is passed, then the number of levels passed including it.
    int MaxPassedActualLevelNum = 0;
    // The level picked in the lobby (1 to MaxPassedActualLevelNum); not stored.
    int ChosenLevelNumToPlay = 0;
    // The current level's experience and player level; not stored.
    float CollectedXp = 0;
    int PlayerLevel = 0;
    // The running level has been won or lost; not stored. Set by the two outcome commands and
    // cleared when a level's scene loads, so that a level ends once: a later outcome of the same
    // level neither opens towers, advances the level, clears progress nor opens a result panel.
    bool LevelOutcomeDecided = false;
    int BaseParts = 0;
    int BaseUpgradeLevel = 0;  // 0-based index into the base levels
    bool ShowedTreasureTip = false;
    bool ShowedChallengeTip = false;
    bool ShownLobbyTutor = false;
    bool DontShowLobbyOnRestart = false;
    bool SoundOn = true;
    bool MusicOn = true;
    std::vector<TowerType> NewTowersShown{TowerType::MachineGun};
    std::vector<TowerType> OpenedTowers{TowerType::MachineGun};
    // One map per configured level, in level order: treasure id → still available.
    std::vector<std::map<int, bool>> TreasuresOnLevels;
    // The real level progress while the debug console has unlocked every level; -1 otherwise.
    int LevelsPassedBeforeDebug = -1;

    ProgressManager() = default;
    ~ProgressManager();
    ProgressManager(const ProgressManager&) = delete;
    ProgressManager& operator=(const ProgressManager&) = delete;

    void Inject(Platform::Framework::Injector& in);
    // The level list that level numbers are looped over (the configuration root hands it over).
    void SetLevelsConfig(const LevelsConfig* config) { levelsConfig = config; }
    const LevelsConfig* GetLevelsConfig() const { return levelsConfig; }

    // Loads every record, puts back the level progress a debug unlock had replaced, and gives
    // every tower kind an entry in the tower maps.
    void Init();

    void LoadAll();
    void SaveAll();

    // The keys of the eleven save records, in the order they are loaded and saved.
    static const std::vector<std::string>& RecordKeys();
    // Every record as a save would write it now (key → record), without writing anything.
    nlohmann::ordered_json RecordsAsSaved();
    // Checks record texts (key → JSON text) exactly as loading them would, touching neither the
    // store nor this manager: empty when every record would load, else the first problem found.
    std::string CheckRecords(const std::map<std::string, std::string>& texts) const;

    // While one is open, the records saved reach the store's file together in one flush when it
    // closes, so a crash leaves all of them or none (the rewards of an opened chest are never lost
    // while the chest is already gone). Batches nest; the outermost one flushes.
    class SaveBatch {
    public:
        explicit SaveBatch(ProgressManager& progress);
        ~SaveBatch();
        SaveBatch(const SaveBatch&) = delete;
        SaveBatch& operator=(const SaveBatch&) = delete;

    private:
        ProgressManager& progress;
    };

    void LoadFirstLaunchInfo();
    void SaveFirstLaunchInfo();
    void LoadLevelsInfo();
    void SaveLevelsInfo();
    void LoadTowersInfo();
    void SaveTowersInfo();
    void LoadCurrenciesInfo();
    void SaveCurrenciesInfo();
    void LoadChestsInfo();
    void SaveChests();
    void LoadTreasuresInfo();
    void SaveTreasuresInfo();
    void LoadShownLobbyTutorInfo();
    void SaveShownLobbyTutorInfo();
    void LoadDontShowLobbyOnRestartInfo();
    void SaveDontShowLobbyOnRestartInfo();
    void LoadBasePartsInfo();
    void SaveBasePartsInfo();
    void LoadBaseUpgradeLevelInfo();
    void SaveBaseUpgradeLevelInfo();
    void LoadTipsInfo();
    void SaveTipsInfo();
    void LoadSoundSettingsInfo();
    void SaveSoundSettingsInfo();

    // The tutorial level while no level has been passed, else the chosen level, looped.
    const LevelInfo& CurrentLevel() const;
    bool IsTutorLevel() const { return MaxPassedActualLevelNum == 0; }
    // Index into the configured levels of an actual level number (from 1): after the last
    // configured level the list starts again. 0 for numbers below 1 or an empty list.
    int LoopedLevelIndex(int actualLevelNum) const;
    // How many times play has been through the whole level list before this level number (0 on
    // the first pass); the looped level's enemies grow with it.
    int LoopPass(int actualLevelNum) const;
    int ChosenLoopedLevelNumToPlay() const { return LoopedLevelIndex(ChosenLevelNumToPlay); }
    int MaxPassedLoopedLevelNum() const { return LoopedLevelIndex(MaxPassedActualLevelNum); }

    // The level was won; the caller saves afterwards.
    void LevelPassed();
    void LevelLose(LoseReason reason);
    void ClearTempProgression();

private:
    using Reader = std::function<bool(const nlohmann::json& record, JsonReader& reader)>;

    // Reads the record under `key` with `read`, which checks every member it reads and changes the
    // fields only when all of them are sound. A record that cannot be read is treated as absent.
    void LoadRecord(const char* key, const char* logName, const Reader& read);
    // Empty when `text` holds a sound record for `read`, else what is wrong with it.
    static std::string ReadRecord(const char* key, const std::string& text, const Reader& read);
    void LoadEach();
    void SaveEach();
    void SaveRecord(const char* key, const char* logName, const nlohmann::ordered_json& record);
    void KeepCorruptRecord(const char* key, const std::string& problem);

    int openBatches = 0;
    bool batchedUnflushed = false;
    const LevelsConfig* levelsConfig = nullptr;
    // The level being played on a later pass through the list: the designed one, grown.
    mutable LevelInfo loopedLevel;
    Config* config = nullptr;  // the upgrade tables that bound saved levels; none in bare tests
    LevelPassedSignal* levelPassedSignal = nullptr;
    TutorLevelFinishedSignal* tutorLevelFinishedSignal = nullptr;
    // While records are checked they come from here, and the first problem is noted, not kept aside.
    struct RecordCheck {
        const std::map<std::string, std::string>* texts;
        std::string problem;
    };
    RecordCheck* recordCheck = nullptr;
    // While records are collected, saving puts them here instead of into the store.
    nlohmann::ordered_json* collectedRecords = nullptr;
};

}  // namespace Hexhold
