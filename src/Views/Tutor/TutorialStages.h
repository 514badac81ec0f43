#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Types/TutorPointerKind.h"
#include "Types/TutorStageInfo.h"
#include "Utils/JsonReader.h"

namespace Hexhold {

// One stage's hint: its short text on the card and what the pointer shows.
struct TutorStageTip {
    int Stage = -1;
    std::string Text;
    TutorPointerKind Pointer = TutorPointerKind::None;
    std::string Target;      // Object pointers only
    int RequiredCoins = 0;   // below this the coin hint shows during the stage
    float HideAfter = 0.0f;  // seconds of real time the card stays; 0 keeps it for the whole stage
};

// The tutorials' hints, designer data of assets/Config/TutorialStages.json:
//   {"coin_hint": "…", "main_stages": [{"stage": 0, "text": "…", "pointer": "buy_cell",
//    "required_coins": 10}, …], "lobby_stages": […]}
// The stage numbers are those of the stage table the game's views follow; a stage without an
// entry shows no card.
class TutorialStages {
public:
    static constexpr const char* AssetName = "TutorialStages";

    std::string CoinHint;
    std::vector<TutorStageTip> MainStages;
    std::vector<TutorStageTip> LobbyStages;

    bool Read(JsonReader& reader, const nlohmann::json& root);

    // The entry of the stage; none when the stage has no hint.
    const TutorStageTip* Find(TutorStageInfo::Type type, int stage) const;
    // Indexed by stage number, up to the last stage with an entry; 0 for the stages without one.
    std::vector<int> RequiredCoinsForStep(TutorStageInfo::Type type) const;

    // The shipped asset, read on first use; on a problem the message names the file and member
    // and the hints stay empty.
    static const TutorialStages& Shipped();
    static const std::string& ShippedError();
    // Reads the shipped asset again (each start of the game reads its configuration); false, with
    // the error logged, when it cannot be read.
    static bool ReadShipped();

private:
    static bool ReadStages(JsonReader& reader, const nlohmann::json& root, const char* name,
                           std::vector<TutorStageTip>& out);
};

}  // namespace Hexhold
