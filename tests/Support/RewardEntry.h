#pragma once
// A reward table's entry written in one line, for the chest and treasure tests.
#include <string>

#include "ScriptableObjects/RewardConfig.h"

// An entry of `type` with `weight`, its amount drawn from `min` inclusive to `max` exclusive (`min`
// when the two are equal).
inline Hexhold::RewardConfig RewardEntry(const std::string& type, int weight, int min, int max) {
    Hexhold::RewardConfig reward;
    reward.Type = type;
    reward.Weight = weight;
    reward.Min = min;
    reward.Max = max;
    return reward;
}
