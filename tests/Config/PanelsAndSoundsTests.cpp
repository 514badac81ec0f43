/*
 * Checks the panel and sound configuration assets: the shipped JSON files go through
 * Config::ReadAssetFile, while short JSON texts go straight through JsonReader and the asset's own
 * Read. Both helpers return the error text, with "" for success, so a test looks at that string
 * before it trusts the filled asset. The last test leaves the assets aside and checks how sound,
 * item and music kinds convert to and from their names and numbers. Each test builds its own asset
 * objects, so their order does not matter.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Options/Config.h"
#include "Platform/Resources.h"
#include "ScriptableObjects/PanelsConfig.h"
#include "ScriptableObjects/SoundsConfig.h"
#include "Types/ItemType.h"
#include "Types/MusicType.h"
#include "Types/SoundType.h"
#include "Utils/JsonReader.h"

using namespace Hexhold;
using nlohmann::json;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

// Reads assets/Config/<name>.json as the configuration root does; the error, or "".
template <class Asset>
std::string ReadConfigFile(const std::string& name, Asset& asset) {
    // ReadAssetFile has to fill error whenever it returns false, because the tests take an empty
    // string for success.
    std::string error;
    return Config::ReadAssetFile(name.c_str(), asset, error) ? "" : error;
}

// Parses text and hands the root to the asset's Read. The file argument is only the name the
// reader puts in front of its messages; nothing is opened from disk.
template <class Asset>
std::string ReadInline(const std::string& file, const std::string& text, Asset& asset) {
    JsonReader reader(file);
    json root;
    // The || stops at a failed parse, so Read is not called with a root that never got filled.
    // Either failure leaves its message in the reader.
    if (!reader.Parse(text, root) || !asset.Read(reader, root)) return reader.Error();
    return "";
}

// Searches in list order and returns the first match, or nullptr if the scene has no row. The
// pointer goes into the config's own list, so it is valid only while that config lives and its
// list is unchanged.
const PanelConfig* FirstRow(const PanelsConfig& config, SceneType type) {
    for (const auto& row : config.PanelsConfigs)
        if (row.SceneType == type) return &row;
    return nullptr;
}

}  // namespace

TEST(PanelsConfigAsset, ShippedRowsPauseTheInterruptingPanelsOnly) {
    PanelsConfig config;
    ASSERT_EQ(ReadConfigFile("PanelsConfig", config), "");

    for (SceneType type : {SceneType::WinPanel, SceneType::LosePanel, SceneType::PausePanel, SceneType::LevelUpPanel}) {
        const PanelConfig* row = FirstRow(config, type);
        // Must be an ASSERT: the lines below dereference row.
        ASSERT_NE(row, nullptr) << ToString(type);
        EXPECT_TRUE(row->PauseOnOpen) << ToString(type);
        EXPECT_GE(row->DelayAfterClose, 0.0f) << ToString(type);
    }
    // The HUD runs with the level; the lobby and the panels over it set the time scale themselves.
    for (SceneType type : {SceneType::GamePanel, SceneType::LobbyPanel, SceneType::UpgradeLobbyPanel,
                           SceneType::ChestReceivePanel, SceneType::NewTowerPanel}) {
        const PanelConfig* row = FirstRow(config, type);
        // Having no row is as good as a row that does not pause. The null test comes first so that
        // a missing row is not dereferenced.
        EXPECT_TRUE(row == nullptr || !row->PauseOnOpen) << ToString(type);
    }
    // Stricter than the loop above: the loading scene may not have a row at all, not even one
    // without a pause.
    EXPECT_EQ(FirstRow(config, SceneType::LoadingScene), nullptr);
}

TEST(PanelsConfigAsset, AbsentOptionalMembersKeepTheirDefaults) {
    PanelsConfig config;
    // Only scene_type is given, so the other values checked below are PanelConfig's own defaults.
    ASSERT_EQ(ReadInline("PanelsConfig.json", R"({"panels_configs": [{"scene_type": "PausePanel"}]})", config), "");
    ASSERT_EQ(config.PanelsConfigs.size(), 1u);
    EXPECT_EQ(config.PanelsConfigs[0].SceneType, SceneType::PausePanel);
    EXPECT_FALSE(config.PanelsConfigs[0].PauseOnOpen);
    EXPECT_EQ(config.PanelsConfigs[0].DelayAfterClose, 0.0f);
}

TEST(SoundsConfigAsset, ShippedFileGivesEverySoundKindAClip) {
    SoundsConfig config;
    ASSERT_EQ(ReadConfigFile("SoundsConfig", config), "");
    for (SoundType type : AllSoundTypes) {
        // Keeps the first entry of this kind; the null test in the loop stops a later duplicate
        // from replacing it.
        const SoundConfig* entry = nullptr;
        for (const auto& sound : config.Sounds)
            if (sound.Type == type && entry == nullptr) entry = &sound;
        ASSERT_NE(entry, nullptr) << ToString(type);
        // Without this check an empty clip list would pass, as the loop below would have nothing
        // to test.
        ASSERT_FALSE(entry->AudioClips.empty()) << ToString(type);
        for (const auto& clip : entry->AudioClips) EXPECT_THAT(clip, StartsWith("Sounds/"));
        // A volume of exactly 0 fails, while an instance limit of 1 is still accepted.
        EXPECT_GT(entry->Volume, 0.0f);
        EXPECT_GE(entry->InstancesLimit, 1);
    }
}

TEST(SoundsConfigAsset, AbsentOptionalMembersKeepTheirDefaults) {
    SoundsConfig config;
    // Both entries carry nothing but their type. The defaults differ: a sound starts at volume 1
    // with a limit of 100, a music entry at volume 0.
    ASSERT_EQ(
        ReadInline("SoundsConfig.json", R"({"sounds": [{"type": "Win"}], "music": [{"type": "Undefined"}]})", config),
        "");
    ASSERT_EQ(config.Sounds.size(), 1u);
    EXPECT_EQ(config.Sounds[0].Type, SoundType::Win);
    EXPECT_TRUE(config.Sounds[0].AudioClips.empty());
    EXPECT_EQ(config.Sounds[0].Volume, 1.0f);
    EXPECT_EQ(config.Sounds[0].InstancesLimit, 100);
    ASSERT_EQ(config.Music.size(), 1u);
    EXPECT_EQ(config.Music[0].Type, MusicType::Undefined);
    EXPECT_EQ(config.Music[0].Volume, 0.0f);

    // The music list may be left out, and an empty sounds list is accepted. Leaving out sounds
    // itself is an error, as a case in the next test shows.
    SoundsConfig noMusic;
    ASSERT_EQ(ReadInline("SoundsConfig.json", R"({"sounds": []})", noMusic), "");
    EXPECT_TRUE(noMusic.Music.empty());
}

TEST(PanelsAndSoundsAssets, MalformedInputNamesFileMemberAndValue) {
    struct Case {
        const char* asset;  // "PanelsConfig" or "SoundsConfig"
        const char* text;
        // Fragments that must each occur somewhere in the message, which may hold other text
        // around them.
        std::vector<std::string> expected;
    };
    // List positions in the member paths count from 0. In the first case WinPanel is element 0 and
    // reads well, so the unknown ShopPanel is reported at panels_configs[1].
    const Case cases[] = {
        {"PanelsConfig",
         R"({"panels_configs": [{"scene_type": "WinPanel"}, {"scene_type": "ShopPanel"}]})",
         {"member \"panels_configs[1].scene_type\"", "\"ShopPanel\" is not a known value"}},
        {"PanelsConfig",
         R"({"panels_configs": [{"scene_type": "WinPanel", "pause_on_open": "yes"}]})",
         {"member \"panels_configs[0].pause_on_open\"", "expected true or false, found \"yes\""}},
        {"PanelsConfig",
         R"({"panels_configs": [{"scene_type": 0}]})",
         {"member \"panels_configs[0].scene_type\"", "expected a string, found 0"}},
        {"PanelsConfig",
         R"({"panels_configs": [{"pause_on_open": true}]})",
         {"member \"panels_configs[0].scene_type\"", "is missing"}},
        {"PanelsConfig", R"({"panel_configs": []})", {"member \"panel_configs\"", "is not a known member"}},
        {"PanelsConfig", R"({})", {"member \"panels_configs\"", "is missing"}},
        {"PanelsConfig",
         R"({"panels_configs": [{"scene_type": "PausePanel", "delay_after_close": -1}]})",
         {"member \"panels_configs[0].delay_after_close\"", "must not be negative, found -1"}},
        {"PanelsConfig", R"({"panels_configs": [5]})", {"member \"panels_configs[0]\"", "expected an object, found 5"}},
        {"SoundsConfig",
         R"({"sounds": [{"type": "Boom"}]})",
         {"member \"sounds[0].type\"", "\"Boom\" is not a known value"}},
        {"SoundsConfig",
         R"({"sounds": [{"type": "Click", "audio_clips": "Sounds/click.ogg"}]})",
         {"member \"sounds[0].audio_clips\"", "found \"Sounds/click.ogg\""}},
        {"SoundsConfig",
         R"({"sounds": [{"type": "Click", "audio_clips": [3]}]})",
         {"member \"sounds[0].audio_clips[0]\"", "expected a string, found 3"}},
        {"SoundsConfig",
         R"({"sounds": [{"type": "Click", "instances_limit": 2.5}]})",
         {"member \"sounds[0].instances_limit\"", "expected an integer, found 2.5"}},
        {"SoundsConfig",
         R"({"sounds": [{"type": "Click", "volume": "loud"}]})",
         {"member \"sounds[0].volume\"", "expected a number, found \"loud\""}},
        {"SoundsConfig",
         R"({"sounds": [{"type": "Click", "Volume": 1}]})",
         {"member \"sounds[0].Volume\"", "is not a known member", "did you mean \"volume\""}},
        {"SoundsConfig",
         R"({"sounds": [], "music": [{"type": "Ambient"}]})",
         {"member \"music[0].type\"", "\"Ambient\" is not a known value"}},
        {"SoundsConfig", R"({"music": []})", {"member \"sounds\"", "is missing"}},
        {"SoundsConfig", R"([{"type": "Click"}])", {"expected an object, found [{\"type\":\"Click\"}]"}},
        {"SoundsConfig", R"({"sounds": [})", {"not valid JSON"}},
    };
    for (const Case& c : cases) {
        const std::string file = std::string("assets/Config/") + c.asset + ".json";
        std::string error;
        // The assets are unrelated types, so each needs its own ReadInline instance. Wrapping
        // c.asset in a std::string compares the characters rather than two pointers.
        if (std::string(c.asset) == "PanelsConfig") {
            PanelsConfig config;
            error = ReadInline(file, c.text, config);
        } else {
            SoundsConfig config;
            error = ReadInline(file, c.text, config);
        }
        // Adds the JSON text to the failures reported below it, which would otherwise not tell
        // which case they belong to.
        SCOPED_TRACE(c.text);
        EXPECT_THAT(error, StartsWith(file + ": "));
        for (const auto& part : c.expected) EXPECT_THAT(error, HasSubstr(part));
    }
}

TEST(KindEnumerations, NamesRoundTripAndUnknownNamesAreRefused) {
    for (SoundType type : AllSoundTypes) {
        // The value starts at zero, so for a member numbered 0 the comparison alone would prove
        // nothing; the asserted return value covers that case.
        SoundType parsed{};
        ASSERT_TRUE(TryParse(ToString(type), parsed));
        EXPECT_EQ(parsed, type);
    }
    for (ItemType type : AllItemTypes) {
        ItemType parsed{};
        ASSERT_TRUE(TryParse(ToString(type), parsed));
        EXPECT_EQ(parsed, type);
    }
    MusicType music{};
    EXPECT_TRUE(TryParse("Undefined", music));
    EXPECT_EQ(static_cast<int>(music), 999);

    // Starts from a real member so that the check below can show that a refused name leaves the
    // target unchanged.
    SoundType sound = SoundType::Lose;
    EXPECT_FALSE(TryParse("click", sound));  // exact case only
    EXPECT_EQ(sound, SoundType::Lose);
    EXPECT_EQ(static_cast<int>(SoundType::Lose), 2);
    EXPECT_EQ(static_cast<int>(ItemType::TowerParts), 4);

    // Reward tables may name an item kind by its number, but only a member's number.
    struct Text {
        const char* text;
        bool parses;
        ItemType type;
    };
    // The number must be the whole text and belong to a member: "2" gives Meta, but "2x" is
    // refused, and so is "5", one past TowerParts.
    for (const Text& t : {Text{"Meta", true, ItemType::Meta}, Text{"2", true, ItemType::Meta},
                          Text{"0", true, ItemType::Chest}, Text{"5", false, {}}, Text{"-1", false, {}},
                          Text{"2x", false, {}}, Text{"", false, {}}, Text{"meta", false, {}}}) {
        // No row expects Coin, so a call that returned true without writing its result would be
        // caught.
        ItemType parsed = ItemType::Coin;
        EXPECT_EQ(TryParseNameOrNumber(t.text, parsed), t.parses) << t.text;
        // For refused texts the type in the table is only filler, and what is left in parsed is
        // not checked.
        if (t.parses) {
            EXPECT_EQ(parsed, t.type) << t.text;
        }
    }
}
