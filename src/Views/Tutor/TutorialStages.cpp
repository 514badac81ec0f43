/*
 * Turns the tutorial hints' JSON into checked lists and looks entries up by tutorial type and
 * stage number. Reading goes from the root object into one list per tutorial, and the first bad
 * member stops it with a message. The shipped asset lives in one static object: the first accessor
 * call reads it, and ReadShipped refills it in place. References from Shipped therefore stay valid
 * across a reread, but pointers got from Find do not.
 */
#include "Views/Tutor/TutorialStages.h"

#include <fmt/format.h>

#include <set>

#include "Options/Config.h"
#include "Platform/Log.h"

namespace Hexhold {

bool TutorialStages::ReadStages(JsonReader& reader, const nlohmann::json& root, const char* name,
                                std::vector<TutorStageTip>& out) {
    static const std::vector<std::string> known = {"stage",  "text",           "pointer",
                                                   "target", "required_coins", "hide_after_sec"};
    // Entries collect here and replace `out` only once the whole list has been read, so a bad
    // entry leaves `out` as it was.
    std::vector<TutorStageTip> tips;
    std::set<int> seen;
    const bool read = reader.ReadList(
        root, name,
        [&](const nlohmann::json& item) {
            if (!reader.ExpectObject(item) || !reader.RejectUnknownMembers(item, known)) return false;
            TutorStageTip tip;
            if (!reader.Read(item, "stage", tip.Stage, true) || !reader.Read(item, "text", tip.Text, true) ||
                !reader.ReadEnum(item, "pointer", tip.Pointer, &TryParse) || !reader.Read(item, "target", tip.Target) ||
                !reader.Read(item, "required_coins", tip.RequiredCoins) ||
                !reader.Read(item, "hide_after_sec", tip.HideAfter))
                return false;
            // RequiredCoinsForStep uses the number as an index: -1 cast to size_t is the largest
            // value, and adding 1 would wrap the new size to 0.
            if (tip.Stage < 0) return reader.Fail("stage", fmt::format("must not be negative, found {}", tip.Stage));
            // With two entries for a stage, Find would return the first while RequiredCoinsForStep
            // kept the coins of the last.
            if (!seen.insert(tip.Stage).second)
                return reader.Fail("stage", fmt::format("stage {} has a hint already", tip.Stage));
            if (tip.Text.empty()) return reader.Fail("text", "must not be empty, found \"\"");
            if (tip.Pointer == TutorPointerKind::Object && tip.Target.empty())
                return reader.Fail("target", "names the interface object an \"object\" pointer shows; it is missing");
            if (tip.RequiredCoins < 0)
                return reader.Fail("required_coins", fmt::format("must not be negative, found {}", tip.RequiredCoins));
            if (tip.HideAfter < 0.0f)
                return reader.Fail("hide_after_sec", fmt::format("must not be negative, found {}", tip.HideAfter));
            tips.push_back(std::move(tip));
            return true;
        },
        true);
    if (!read) return false;
    out = std::move(tips);
    return true;
}

bool TutorialStages::Read(JsonReader& reader, const nlohmann::json& root) {
    static const std::vector<std::string> known = {"coin_hint", "main_stages", "lobby_stages"};
    if (!reader.ExpectObject(root) || !reader.RejectUnknownMembers(root, known)) return false;
    if (!reader.Read(root, "coin_hint", CoinHint, true)) return false;
    if (CoinHint.empty()) return reader.Fail("coin_hint", "must not be empty, found \"\"");
    // A failure here can leave the coin hint and the main list already filled, so after false the
    // object must not be used as it stands.
    return ReadStages(reader, root, "main_stages", MainStages) && ReadStages(reader, root, "lobby_stages", LobbyStages);
}

const TutorStageTip* TutorialStages::Find(TutorStageInfo::Type type, int stage) const {
    const std::vector<TutorStageTip>& tips = type == TutorStageInfo::Type::Lobby ? LobbyStages : MainStages;
    for (const TutorStageTip& tip : tips)
        if (tip.Stage == stage) return &tip;
    return nullptr;
}

std::vector<int> TutorialStages::RequiredCoinsForStep(TutorStageInfo::Type type) const {
    const std::vector<TutorStageTip>& tips = type == TutorStageInfo::Type::Lobby ? LobbyStages : MainStages;
    std::vector<int> coins;
    for (const TutorStageTip& tip : tips) {
        // Entries may come in any order, and gaps fill with 0. Stage 0 with 10 coins, then stage 3
        // with 25, grows the list to 1 and then 4 elements: {10, 0, 0, 25}.
        if (static_cast<size_t>(tip.Stage) >= coins.size()) coins.resize(static_cast<size_t>(tip.Stage) + 1, 0);
        coins[static_cast<size_t>(tip.Stage)] = tip.RequiredCoins;
    }
    return coins;
}

namespace {
struct ShippedStages {
    TutorialStages stages;
    std::string error;
    bool read = false;

    void Read() {
        // Set before the attempt, so a failed read counts too: later accessor calls return the
        // empty hints and the kept error without reading and logging again.
        read = true;
        error.clear();
        stages = TutorialStages();
        if (!Config::ReadAssetFile(TutorialStages::AssetName, stages, error)) {
            Platform::Log::Error("Configuration error: " + error);
            stages = TutorialStages();
        }
    }
};
ShippedStages& State() {
    static ShippedStages shipped;
    return shipped;
}
ShippedStages& Loaded() {
    ShippedStages& shipped = State();
    if (!shipped.read) shipped.Read();
    return shipped;
}
}  // namespace

const TutorialStages& TutorialStages::Shipped() { return Loaded().stages; }
const std::string& TutorialStages::ShippedError() { return Loaded().error; }

bool TutorialStages::ReadShipped() {
    // Uses State because Loaded would read the asset a first time on first use, just before the
    // read below.
    ShippedStages& shipped = State();
    shipped.Read();
    return shipped.error.empty();
}

}  // namespace Hexhold
