#pragma once
#include <nlohmann/json.hpp>

#include "Platform/DateTime.h"

namespace Hexhold {

class JsonReader;

// One chest the player holds, as the chests record stores it.
struct ChestData {
    int ChestID = 0;
    bool TimerStarted = false;
    // When the chest becomes ready (device-local); the zero date-time until its timer starts.
    Platform::DateTime UnlockTime;
    // Tapped while ready, until the reward panel has granted it.
    bool OpenedToReceive = false;

    bool operator==(const ChestData&) const = default;

    // The open timer of the chest's type in the configuration; 0 when no type has its id.
    float GetOpenDurationSeconds() const;

    // {"ChestID", "TimerStarted", "UnlockTime", "OpenedToReceive"}, in this order.
    nlohmann::ordered_json ToJson() const;
    // Members that are missing keep a new chest's values; a wrong type fails the reader.
    static bool FromJson(const nlohmann::json& value, JsonReader& reader, ChestData& out);
};

}  // namespace Hexhold
