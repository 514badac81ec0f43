#pragma once
// Every skill class. A skill's class says what it does (the managers and views carrying the effects look
// the class up), its fields say how much. Skills are configuration objects shared by reference:
// holding a skill means holding the configured entry itself.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "ScriptableObjects/TowerInfo.h"
#include "Types/Rarity.h"
#include "Types/UnitType.h"
#include "Utils/JsonReader.h"

namespace Hexhold {

// The values a class fills into its description format, in placeholder order.
class SkillDescriptionValues;

class BasicSkillInfo {
public:
    virtual ~BasicSkillInfo() = default;

    std::string Name;                               // title of the offer card
    std::string DescriptionFormat = "DESCRIPTION";  // placeholders {0}, {1}, {2} take the class's values
    int WeightOfDropping = 1;                       // relative weight in a draw
    std::string Icon;                               // sprite path of the card and hex effect; empty for none
    bool Positive = true;                           // false: a negative hex skill
    bool IsActive = false;                          // hex skills: one-time effect when bought, else lasting
    Hexhold::Rarity Rarity = Hexhold::Rarity::Common;

    // The class name, as skill lists write it in "type".
    virtual const char* TypeName() const { return "BasicSkillInfo"; }

    // DescriptionFormat filled with the class's values (unchanged when it has none). Integers are
    // written as integers, floats in their shortest form.
    virtual std::string GetDescription() const;
    // DescriptionFormat filled with one number instead of the class's values: the text a one-time
    // hex skill shows with the amount it gave or took.
    std::string FormatDescriptionWith(int value) const;

    // Reads the common members ("name" required; "description_format", "weight_of_dropping",
    // "icon", "positive", "is_active", "rarity" optional) and the class's own members (all
    // required). The description format is checked against the class's values here, so a broken
    // one is reported when the configuration loads. "type" is read by ReadSkillInfo.
    bool Read(JsonReader& reader, const nlohmann::json& obj);
    // "type", the common members, then the class's own members.
    nlohmann::ordered_json ToJson() const;

protected:
    virtual bool ReadFields(JsonReader& reader, const nlohmann::json& obj);
    virtual void WriteFields(nlohmann::ordered_json& obj) const;
    virtual void AddDescriptionValues(SkillDescriptionValues& values) const;

private:
    bool TryFormatDescription(std::string& out, std::string& problem) const;
};

// Declares the overrides every skill class has.
#define HEXHOLD_SKILL_INFO(ClassName)                                        \
public:                                                                      \
    const char* TypeName() const override { return #ClassName; }             \
                                                                             \
protected:                                                                   \
    bool ReadFields(JsonReader& reader, const nlohmann::json& obj) override; \
    void WriteFields(nlohmann::ordered_json& obj) const override;            \
    void AddDescriptionValues(SkillDescriptionValues& values) const override;

// Player: every projectile's damage + Percent %. Hex: towers on the hex deal x (1 + Percent / 100).
class DamageBoostInfo : public BasicSkillInfo {
    HEXHOLD_SKILL_INFO(DamageBoostInfo)
public:
    int Percent = 0;
};

// Hex: towers on the hex deal x (1 - Percent / 100).
class DamageDeBoostInfo : public BasicSkillInfo {
    HEXHOLD_SKILL_INFO(DamageDeBoostInfo)
public:
    int Percent = 0;
};

// Every tower's fire rate + Percent %.
class FireRateBoostInfo : public BasicSkillInfo {
    HEXHOLD_SKILL_INFO(FireRateBoostInfo)
public:
    int Percent = 0;
};

// Every tower's range + AdditionalRange hex steps.
class RangeBoostInfo : public BasicSkillInfo {
    HEXHOLD_SKILL_INFO(RangeBoostInfo)
public:
    int AdditionalRange = 0;
};

// Each tower's every N-th shot deals double damage.
class CritEveryNthShotInfo : public BasicSkillInfo {
    HEXHOLD_SKILL_INFO(CritEveryNthShotInfo)
public:
    int N = 0;
};

// Each tower's every N-th shot explodes.
class AoEOnNthShotInfo : public BasicSkillInfo {
    HEXHOLD_SKILL_INFO(AoEOnNthShotInfo)
public:
    int N = 0;
    float DamageMultiplier = 0;
    float ExplosionRadius = 0;
};

// Damage to a unit at full hit points + Percent %.
class BonusDamageToFullHPEnemiesInfo : public BasicSkillInfo {
    HEXHOLD_SKILL_INFO(BonusDamageToFullHPEnemiesInfo)
public:
    int Percent = 0;
};

// Each hit stuns the unit for Time seconds with chance Percent in 100.
class StunChanceInfo : public BasicSkillInfo {
    HEXHOLD_SKILL_INFO(StunChanceInfo)
public:
    int Percent = 0;
    float Time = 0;
};

// Every Interval seconds a lightning strike deals Damage to a visible enemy.
class LightningStrikeInfo : public BasicSkillInfo {
    HEXHOLD_SKILL_INFO(LightningStrikeInfo)
public:
    float Interval = 0;
    float Damage = 0;
};

// Coins per kill + Coins.
class ExtraCoinsOnKillInfo : public BasicSkillInfo {
    HEXHOLD_SKILL_INFO(ExtraCoinsOnKillInfo)
public:
    int Coins = 0;
};

// Experience per kill + Percent %.
class ExtraExpOnKillInfo : public BasicSkillInfo {
    HEXHOLD_SKILL_INFO(ExtraExpOnKillInfo)
public:
    int Percent = 0;
};

// Tower build price - Percent %.
class BuildDiscountInfo : public BasicSkillInfo {
    HEXHOLD_SKILL_INFO(BuildDiscountInfo)
public:
    int Percent = 0;
};

// Hex prices - Percent %, now and later.
class HexUnlockDiscountInfo : public BasicSkillInfo {
    HEXHOLD_SKILL_INFO(HexUnlockDiscountInfo)
public:
    int Percent = 0;
};

// Hexes priced at acquisition - Percent % (later prices unaffected).
class BaseTilesOpenDiscountInfo : public BasicSkillInfo {
    HEXHOLD_SKILL_INFO(BaseTilesOpenDiscountInfo)
public:
    float Percent = 0;
};

// The radius revealed around each tower + ExtraRadius.
class TowersRevealExtraRadiusInfo : public BasicSkillInfo {
    HEXHOLD_SKILL_INFO(TowersRevealExtraRadiusInfo)
public:
    int ExtraRadius = 0;
};

// On every enemy death, with chance ChancePercent in 100, the base heals RestorePercent % of its full hit points.
class ChanceToRestoreBaseHpOnKillInfo : public BasicSkillInfo {
    HEXHOLD_SKILL_INFO(ChanceToRestoreBaseHpOnKillInfo)
public:
    int ChancePercent = 0;
    int RestorePercent = 0;
};

// The base heals RestorePercent % of its full hit points once.
class InfiniteRestoreBaseHpInfo : public BasicSkillInfo {
    HEXHOLD_SKILL_INFO(InfiniteRestoreBaseHpInfo)
public:
    int RestorePercent = 0;
};

// Hex: ExpAmount experience once.
class InfiniteReceiveExpInfo : public BasicSkillInfo {
    HEXHOLD_SKILL_INFO(InfiniteReceiveExpInfo)
public:
    int ExpAmount = 0;
};

// CoinsAmount coins once.
class InfiniteGainCoinsInfo : public BasicSkillInfo {
    HEXHOLD_SKILL_INFO(InfiniteGainCoinsInfo)
public:
    int CoinsAmount = 0;
};

// Hex: the player loses CoinsAmount coins once, at most all held.
class InfiniteLoseCoinInfo : public BasicSkillInfo {
    HEXHOLD_SKILL_INFO(InfiniteLoseCoinInfo)
public:
    int CoinsAmount = 0;
};

// The base's passive income + n x Percent %, n = such skills held.
class InfinitePassiveIncomeBoostInfo : public BasicSkillInfo {
    HEXHOLD_SKILL_INFO(InfinitePassiveIncomeBoostInfo)
public:
    int Percent = 0;
};

// The base heals Percent % every Time seconds.
class BaseAutoHealInfo : public BasicSkillInfo {
    HEXHOLD_SKILL_INFO(BaseAutoHealInfo)
public:
    int Percent = 0;
    float Time = 0;
};

// The base gets a turret with these statistics.
class BaseAutoShootInfo : public BasicSkillInfo {
    HEXHOLD_SKILL_INFO(BaseAutoShootInfo)
public:
    Hexhold::TowerInfo TowerInfo;
};

// The base gets a regenerating shield.
class BaseShieldInfo : public BasicSkillInfo {
    HEXHOLD_SKILL_INFO(BaseShieldInfo)
public:
    float ShieldRecoverCooldown = 0;
    float ShieldHp = 0;
    float ShieldRecoverHpPerSecond = 0;
};

// Only its card exists; it has no effect.
class BaseFreeTilesOpenInfo : public BasicSkillInfo {
    HEXHOLD_SKILL_INFO(BaseFreeTilesOpenInfo)
public:
    int Amount = 0;
};

// Hex: a chain of free openings; entry k is the percent chance of the k-th further hex.
class FreeHexesOpen : public BasicSkillInfo {
    HEXHOLD_SKILL_INFO(FreeHexesOpen)
public:
    std::vector<int> NextHexesOpenProbability;
};

// Hex: the hex never accepts a tower.
class BlockedForBuildingInfo : public BasicSkillInfo {
    HEXHOLD_SKILL_INFO(BlockedForBuildingInfo)
public:
};

// Hex: Amount units of UnitType appear on the hex and head for the base.
class SpawnEnemiesInfo : public BasicSkillInfo {
    HEXHOLD_SKILL_INFO(SpawnEnemiesInfo)
public:
    Hexhold::UnitType UnitType = Hexhold::UnitType::Speedling;
    int Amount = 0;
};

// Hex: up to Count buyable neighbouring hexes become Percent % dearer.
class IncreasedPriceForHexes : public BasicSkillInfo {
    HEXHOLD_SKILL_INFO(IncreasedPriceForHexes)
public:
    int Percent = 0;
    int Count = 0;
};

#undef HEXHOLD_SKILL_INFO

using SkillList = std::vector<std::shared_ptr<BasicSkillInfo>>;

// The first skill of exactly the class `skillInfoType` in the list; none when it holds no skill of
// that class. The one look-up of a skill by its class.
const BasicSkillInfo* FirstSkillOfClass(const SkillList& skills, std::type_index skillInfoType);
template <class T>
const T* FirstSkillOfClass(const SkillList& skills) {
    return static_cast<const T*>(FirstSkillOfClass(skills, typeid(T)));
}
// The exact class of a skill, read through a raw pointer (clang warns of a smart pointer's
// operator call inside typeid).
inline std::type_index ClassOf(const BasicSkillInfo& skill) { return typeid(skill); }

// The class names a skill list may use, in catalogue order.
const std::vector<std::string>& SkillClassNames();
// A new skill of the named class with its defaults; none for a name that is no skill class.
std::shared_ptr<BasicSkillInfo> CreateSkillInfo(const std::string& typeName);

// One skill object {"type": "<class name>", ...}: "type" picks the class, exactly as spelled.
bool ReadSkillInfo(JsonReader& reader, const nlohmann::json& obj, std::shared_ptr<BasicSkillInfo>& out);
// A list member of skill objects; each element keeps its own class.
bool ReadSkillList(JsonReader& reader, const nlohmann::json& obj, const char* name, SkillList& out,
                   bool required = false);
nlohmann::ordered_json SkillListToJson(const SkillList& skills);

}  // namespace Hexhold
