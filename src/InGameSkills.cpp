/*
 * Converts skills between JSON and typed objects and fills their description texts. ReadSkillList
 * hands each element to ReadSkillInfo, which creates an object of the class named by "type" and
 * calls its Read: common members first, then the class's ReadFields, then a trial fill of the
 * description. ReadFields and WriteFields of a class must use the same member names, because Read
 * takes the permitted names from ToJson. AddDescriptionValues fixes which number each placeholder
 * gets. A class missing from Factories cannot be named in a list.
 */
#include "InGameSkills.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include <utility>

#include "Platform/Log.h"

namespace Hexhold {

// Collects a skill's numbers in the order they are added: the first fills {0}, the second {1}. The
// count lets TryFormatDescription recognise a class that added none.
class SkillDescriptionValues {
public:
    // The two overloads keep integers and floats apart down to the formatter, so a specifier such
    // as {0:d} works for an int value and is an error for a float one.
    void Add(int value) { Push(value); }
    void Add(float value) { Push(value); }
    int Count() const { return count; }
    const fmt::dynamic_format_arg_store<fmt::format_context>& Store() const { return store; }

private:
    template <class T>
    void Push(T value) {
        store.push_back(value);
        ++count;
    }
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    int count = 0;
};

// Reports failure through the return value instead of throwing, so Read can turn it into a reading
// error and GetDescription into a log entry. On failure problem holds the library's message and
// out is unchanged.
bool BasicSkillInfo::TryFormatDescription(std::string& out, std::string& problem) const {
    SkillDescriptionValues values;
    AddDescriptionValues(values);
    // Without values the format is never parsed: a "{0}" or a doubled brace in it comes out
    // exactly as written and counts as success.
    if (values.Count() == 0) {
        out = DescriptionFormat;
        return true;
    }
    // A placeholder without a value throws: with one value added, {1} fails. A value that no
    // placeholder uses is accepted.
    try {
        out = fmt::vformat(DescriptionFormat, values.Store());
        return true;
    } catch (const fmt::format_error& e) {
        problem = e.what();
        return false;
    }
}

// Null entries are skipped, and with duplicates the earliest in the list wins. Types are compared
// for equality, so a class derived from the wanted one does not match. The template overload in
// the header relies on this when it casts the result. The pointer is borrowed and lives only as
// long as something still holds the skill.
const BasicSkillInfo* FirstSkillOfClass(const SkillList& skills, std::type_index skillInfoType) {
    for (const auto& skill : skills)
        if (const BasicSkillInfo* held = skill.get(); held != nullptr && ClassOf(*held) == skillInfoType) return held;
    return nullptr;
}

// A failed fill is logged and gives the raw format, so a caller that shows the text has something
// to show and no exception to handle.
std::string BasicSkillInfo::GetDescription() const {
    std::string text;
    std::string problem;
    if (TryFormatDescription(text, problem)) return text;
    // Reading rejects such formats; this guards records built in code.
    Platform::Log::Error(std::string(TypeName()) + " \"" + Name + "\": description format \"" + DescriptionFormat +
                         "\" cannot be filled (" + problem + ")");
    return DescriptionFormat;
}

// The number passed in is the sole argument, and AddDescriptionValues is not consulted: "+{0}
// coins" with 25 gives "+25 coins". A format that uses {1} can pass Read for a class with two
// values, yet here it is logged and returned unfilled. Unlike GetDescription, this parses the
// format even for a class without values.
std::string BasicSkillInfo::FormatDescriptionWith(int value) const {
    try {
        return fmt::format(fmt::runtime(DescriptionFormat), value);
    } catch (const fmt::format_error& e) {
        Platform::Log::Error(std::string(TypeName()) + " \"" + Name + "\": description format \"" + DescriptionFormat +
                             "\" cannot be filled with one number (" + e.what() + ")");
        return DescriptionFormat;
    }
}

// A failed read can leave the object partly filled; ReadSkillInfo therefore hands a skill out only
// after this succeeds.
bool BasicSkillInfo::Read(JsonReader& reader, const nlohmann::json& obj) {
    // ToJson of the still unread object supplies the permitted names, "type" among them.
    // WriteFields must therefore write its members whatever their values: one left out while it
    // holds its default would be rejected here as unknown.
    if (!reader.ExpectObject(obj) || !reader.RejectUnknownMembers(obj, ToJson())) return false;
    reader.Read(obj, "name", Name, true);
    reader.Read(obj, "description_format", DescriptionFormat);
    reader.Read(obj, "weight_of_dropping", WeightOfDropping);
    reader.Read(obj, "icon", Icon);
    reader.Read(obj, "positive", Positive);
    reader.Read(obj, "is_active", IsActive);
    // Inside the class the member Rarity hides the enum of the same name, hence the qualified
    // type.
    reader.ReadEnum<Hexhold::Rarity>(obj, "rarity", Rarity, &TryParse);
    // The result of ReadFields is dropped and the reader's state is checked instead, so an
    // override has to record its failure in the reader; returning false alone would go unnoticed.
    if (reader.ok()) ReadFields(reader, obj);
    std::string text;
    std::string problem;
    // The trial has to wait until the class's fields are read, since they supply the values. The
    // filled text is thrown away. A DamageBoostInfo with {1} in its format is refused here,
    // because it adds a single value.
    if (reader.ok() && !TryFormatDescription(text, problem))
        return reader.Fail("description_format", "\"" + DescriptionFormat + "\" cannot be filled with the values of " +
                                                     TypeName() + " (" + problem + ")");
    return reader.ok();
}

// The ordered JSON type keeps members in the order they are set, so the output order is the order
// of these lines, with the class's own members last.
nlohmann::ordered_json BasicSkillInfo::ToJson() const {
    nlohmann::ordered_json obj;
    obj["type"] = TypeName();
    obj["name"] = Name;
    obj["description_format"] = DescriptionFormat;
    obj["weight_of_dropping"] = WeightOfDropping;
    obj["icon"] = Icon;
    obj["positive"] = Positive;
    obj["is_active"] = IsActive;
    obj["rarity"] = ToString(Rarity);
    WriteFields(obj);
    return obj;
}

// These defaults serve a class with nothing beyond the common members: no extra names are
// permitted and the description is used as written.
bool BasicSkillInfo::ReadFields(JsonReader& reader, const nlohmann::json&) { return reader.ok(); }
void BasicSkillInfo::WriteFields(nlohmann::ordered_json&) const {}
void BasicSkillInfo::AddDescriptionValues(SkillDescriptionValues&) const {}

// The pattern for the classes below: the last argument marks the member as required, problems are
// kept in the reader, and its state is returned. Only the classes with a shot count N also check a
// range.
bool DamageBoostInfo::ReadFields(JsonReader& reader, const nlohmann::json& obj) {
    reader.Read(obj, "percent", Percent, true);
    return reader.ok();
}

void DamageBoostInfo::WriteFields(nlohmann::ordered_json& obj) const { obj["percent"] = Percent; }

// With Percent 20, "+{0}% damage" reads "+20% damage"; the percent sign is part of the format
// text.
void DamageBoostInfo::AddDescriptionValues(SkillDescriptionValues& values) const { values.Add(Percent); }

bool DamageDeBoostInfo::ReadFields(JsonReader& reader, const nlohmann::json& obj) {
    reader.Read(obj, "percent", Percent, true);
    return reader.ok();
}

void DamageDeBoostInfo::WriteFields(nlohmann::ordered_json& obj) const { obj["percent"] = Percent; }

// Percent is the size of the reduction, so the minus sign has to come from the format: 15 fills
// "-{0}%" as "-15%".
void DamageDeBoostInfo::AddDescriptionValues(SkillDescriptionValues& values) const { values.Add(Percent); }

bool FireRateBoostInfo::ReadFields(JsonReader& reader, const nlohmann::json& obj) {
    reader.Read(obj, "percent", Percent, true);
    return reader.ok();
}

void FireRateBoostInfo::WriteFields(nlohmann::ordered_json& obj) const { obj["percent"] = Percent; }

void FireRateBoostInfo::AddDescriptionValues(SkillDescriptionValues& values) const { values.Add(Percent); }

bool RangeBoostInfo::ReadFields(JsonReader& reader, const nlohmann::json& obj) {
    reader.Read(obj, "additional_range", AdditionalRange, true);
    return reader.ok();
}

void RangeBoostInfo::WriteFields(nlohmann::ordered_json& obj) const { obj["additional_range"] = AdditionalRange; }

void RangeBoostInfo::AddDescriptionValues(SkillDescriptionValues& values) const { values.Add(AdditionalRange); }

// The member is required because its default, 0, is itself out of range. The range check looks at
// reader.ok() first, so a missing or mistyped n keeps its own error instead of being reported as a
// 0. With 1, every shot qualifies.
bool CritEveryNthShotInfo::ReadFields(JsonReader& reader, const nlohmann::json& obj) {
    reader.Read(obj, "n", N, true);
    // Towers count their shots modulo N.
    if (reader.ok() && N < 1) return reader.Fail("n", "must be at least 1, found " + std::to_string(N));
    return reader.ok();
}

void CritEveryNthShotInfo::WriteFields(nlohmann::ordered_json& obj) const { obj["n"] = N; }

void CritEveryNthShotInfo::AddDescriptionValues(SkillDescriptionValues& values) const { values.Add(N); }

bool AoEOnNthShotInfo::ReadFields(JsonReader& reader, const nlohmann::json& obj) {
    reader.Read(obj, "n", N, true);
    reader.Read(obj, "damage_multiplier", DamageMultiplier, true);
    reader.Read(obj, "explosion_radius", ExplosionRadius, true);
    // Towers count their shots modulo N.
    if (reader.ok() && N < 1) return reader.Fail("n", "must be at least 1, found " + std::to_string(N));
    return reader.ok();
}

void AoEOnNthShotInfo::WriteFields(nlohmann::ordered_json& obj) const {
    obj["n"] = N;
    // A float assigned directly would be widened to double, and 0.1 would be written as
    // 0.10000000149011612. Float members therefore go through JsonFloat in all the classes here,
    // while integers are assigned as they are.
    obj["damage_multiplier"] = JsonFloat(DamageMultiplier);
    obj["explosion_radius"] = JsonFloat(ExplosionRadius);
}

// Only N can be a placeholder. The multiplier and the radius have to be spelled out in the text,
// since a {1} would be refused on reading.
void AoEOnNthShotInfo::AddDescriptionValues(SkillDescriptionValues& values) const { values.Add(N); }

bool BonusDamageToFullHPEnemiesInfo::ReadFields(JsonReader& reader, const nlohmann::json& obj) {
    reader.Read(obj, "percent", Percent, true);
    return reader.ok();
}

void BonusDamageToFullHPEnemiesInfo::WriteFields(nlohmann::ordered_json& obj) const { obj["percent"] = Percent; }

void BonusDamageToFullHPEnemiesInfo::AddDescriptionValues(SkillDescriptionValues& values) const { values.Add(Percent); }

bool StunChanceInfo::ReadFields(JsonReader& reader, const nlohmann::json& obj) {
    reader.Read(obj, "percent", Percent, true);
    reader.Read(obj, "time", Time, true);
    return reader.ok();
}

void StunChanceInfo::WriteFields(nlohmann::ordered_json& obj) const {
    obj["percent"] = Percent;
    obj["time"] = JsonFloat(Time);
}

// The chance is {0}; the stun time is not offered to the format, so adding it later would make {1}
// valid without changing existing texts.
void StunChanceInfo::AddDescriptionValues(SkillDescriptionValues& values) const { values.Add(Percent); }

bool LightningStrikeInfo::ReadFields(JsonReader& reader, const nlohmann::json& obj) {
    reader.Read(obj, "interval", Interval, true);
    reader.Read(obj, "damage", Damage, true);
    return reader.ok();
}

void LightningStrikeInfo::WriteFields(nlohmann::ordered_json& obj) const {
    obj["interval"] = JsonFloat(Interval);
    obj["damage"] = JsonFloat(Damage);
}

// Interval is a float, so 2.5 appears as "2.5". Damage is not available to the text.
void LightningStrikeInfo::AddDescriptionValues(SkillDescriptionValues& values) const { values.Add(Interval); }

bool ExtraCoinsOnKillInfo::ReadFields(JsonReader& reader, const nlohmann::json& obj) {
    reader.Read(obj, "coins", Coins, true);
    return reader.ok();
}

void ExtraCoinsOnKillInfo::WriteFields(nlohmann::ordered_json& obj) const { obj["coins"] = Coins; }

void ExtraCoinsOnKillInfo::AddDescriptionValues(SkillDescriptionValues& values) const { values.Add(Coins); }

bool ExtraExpOnKillInfo::ReadFields(JsonReader& reader, const nlohmann::json& obj) {
    reader.Read(obj, "percent", Percent, true);
    return reader.ok();
}

void ExtraExpOnKillInfo::WriteFields(nlohmann::ordered_json& obj) const { obj["percent"] = Percent; }

void ExtraExpOnKillInfo::AddDescriptionValues(SkillDescriptionValues& values) const { values.Add(Percent); }

bool BuildDiscountInfo::ReadFields(JsonReader& reader, const nlohmann::json& obj) {
    reader.Read(obj, "percent", Percent, true);
    return reader.ok();
}

void BuildDiscountInfo::WriteFields(nlohmann::ordered_json& obj) const { obj["percent"] = Percent; }

void BuildDiscountInfo::AddDescriptionValues(SkillDescriptionValues& values) const { values.Add(Percent); }

bool HexUnlockDiscountInfo::ReadFields(JsonReader& reader, const nlohmann::json& obj) {
    reader.Read(obj, "percent", Percent, true);
    return reader.ok();
}

void HexUnlockDiscountInfo::WriteFields(nlohmann::ordered_json& obj) const { obj["percent"] = Percent; }

void HexUnlockDiscountInfo::AddDescriptionValues(SkillDescriptionValues& values) const { values.Add(Percent); }

bool BaseTilesOpenDiscountInfo::ReadFields(JsonReader& reader, const nlohmann::json& obj) {
    reader.Read(obj, "percent", Percent, true);
    return reader.ok();
}

void BaseTilesOpenDiscountInfo::WriteFields(nlohmann::ordered_json& obj) const { obj["percent"] = JsonFloat(Percent); }

void BaseTilesOpenDiscountInfo::AddDescriptionValues(SkillDescriptionValues& values) const { values.Add(Percent); }

bool TowersRevealExtraRadiusInfo::ReadFields(JsonReader& reader, const nlohmann::json& obj) {
    reader.Read(obj, "extra_radius", ExtraRadius, true);
    return reader.ok();
}

void TowersRevealExtraRadiusInfo::WriteFields(nlohmann::ordered_json& obj) const { obj["extra_radius"] = ExtraRadius; }

void TowersRevealExtraRadiusInfo::AddDescriptionValues(SkillDescriptionValues& values) const {
    values.Add(ExtraRadius);
}

bool ChanceToRestoreBaseHpOnKillInfo::ReadFields(JsonReader& reader, const nlohmann::json& obj) {
    reader.Read(obj, "chance_percent", ChancePercent, true);
    reader.Read(obj, "restore_percent", RestorePercent, true);
    return reader.ok();
}

void ChanceToRestoreBaseHpOnKillInfo::WriteFields(nlohmann::ordered_json& obj) const {
    obj["chance_percent"] = ChancePercent;
    obj["restore_percent"] = RestorePercent;
}

// The chance is {0} and the healed share {1}: 10 and 5 turn "{0}%: heal {1}%" into "10%: heal 5%".
// Swapping the two calls would swap the numbers in existing descriptions without raising an error.
void ChanceToRestoreBaseHpOnKillInfo::AddDescriptionValues(SkillDescriptionValues& values) const {
    values.Add(ChancePercent);
    values.Add(RestorePercent);
}

bool InfiniteRestoreBaseHpInfo::ReadFields(JsonReader& reader, const nlohmann::json& obj) {
    reader.Read(obj, "restore_percent", RestorePercent, true);
    return reader.ok();
}

void InfiniteRestoreBaseHpInfo::WriteFields(nlohmann::ordered_json& obj) const {
    obj["restore_percent"] = RestorePercent;
}

void InfiniteRestoreBaseHpInfo::AddDescriptionValues(SkillDescriptionValues& values) const {
    values.Add(RestorePercent);
}

bool InfiniteReceiveExpInfo::ReadFields(JsonReader& reader, const nlohmann::json& obj) {
    reader.Read(obj, "exp_amount", ExpAmount, true);
    return reader.ok();
}

void InfiniteReceiveExpInfo::WriteFields(nlohmann::ordered_json& obj) const { obj["exp_amount"] = ExpAmount; }

void InfiniteReceiveExpInfo::AddDescriptionValues(SkillDescriptionValues& values) const { values.Add(ExpAmount); }

bool InfiniteGainCoinsInfo::ReadFields(JsonReader& reader, const nlohmann::json& obj) {
    reader.Read(obj, "coins_amount", CoinsAmount, true);
    return reader.ok();
}

void InfiniteGainCoinsInfo::WriteFields(nlohmann::ordered_json& obj) const { obj["coins_amount"] = CoinsAmount; }

void InfiniteGainCoinsInfo::AddDescriptionValues(SkillDescriptionValues& values) const { values.Add(CoinsAmount); }

bool InfiniteLoseCoinInfo::ReadFields(JsonReader& reader, const nlohmann::json& obj) {
    reader.Read(obj, "coins_amount", CoinsAmount, true);
    return reader.ok();
}

void InfiniteLoseCoinInfo::WriteFields(nlohmann::ordered_json& obj) const { obj["coins_amount"] = CoinsAmount; }

// This is the configured amount, not what the player really lost. With 50 configured and 30 taken,
// GetDescription says 50 and FormatDescriptionWith(30) says 30.
void InfiniteLoseCoinInfo::AddDescriptionValues(SkillDescriptionValues& values) const { values.Add(CoinsAmount); }

bool InfinitePassiveIncomeBoostInfo::ReadFields(JsonReader& reader, const nlohmann::json& obj) {
    reader.Read(obj, "percent", Percent, true);
    return reader.ok();
}

void InfinitePassiveIncomeBoostInfo::WriteFields(nlohmann::ordered_json& obj) const { obj["percent"] = Percent; }

// The text shows this one skill's Percent; the number of such skills held has no part in it.
void InfinitePassiveIncomeBoostInfo::AddDescriptionValues(SkillDescriptionValues& values) const { values.Add(Percent); }

bool BaseAutoHealInfo::ReadFields(JsonReader& reader, const nlohmann::json& obj) {
    reader.Read(obj, "percent", Percent, true);
    reader.Read(obj, "time", Time, true);
    return reader.ok();
}

void BaseAutoHealInfo::WriteFields(nlohmann::ordered_json& obj) const {
    obj["percent"] = Percent;
    obj["time"] = JsonFloat(Time);
}

// An int and a float side by side: 5 and 2.5 turn "{0}% every {1} s" into "5% every 2.5 s".
void BaseAutoHealInfo::AddDescriptionValues(SkillDescriptionValues& values) const {
    values.Add(Percent);
    values.Add(Time);
}

bool BaseAutoShootInfo::ReadFields(JsonReader& reader, const nlohmann::json& obj) {
    // The nested object is read with the same reader, so a problem recorded inside it makes this
    // skill fail too. TowerInfo in the lambda is the member, which hides the type of that name.
    reader.ReadObject(
        obj, "tower_info", [&](const nlohmann::json& info) { return TowerInfo.Read(reader, info); }, true);
    return reader.ok();
}

void BaseAutoShootInfo::WriteFields(nlohmann::ordered_json& obj) const { obj["tower_info"] = TowerInfo.ToJson(); }

void BaseAutoShootInfo::AddDescriptionValues(SkillDescriptionValues& values) const {
    values.Add(TowerInfo.Damage);
    values.Add(TowerInfo.FireRate);
}

bool BaseShieldInfo::ReadFields(JsonReader& reader, const nlohmann::json& obj) {
    reader.Read(obj, "shield_recover_cooldown", ShieldRecoverCooldown, true);
    reader.Read(obj, "shield_hp", ShieldHp, true);
    reader.Read(obj, "shield_recover_hp_per_second", ShieldRecoverHpPerSecond, true);
    return reader.ok();
}

void BaseShieldInfo::WriteFields(nlohmann::ordered_json& obj) const {
    obj["shield_recover_cooldown"] = JsonFloat(ShieldRecoverCooldown);
    obj["shield_hp"] = JsonFloat(ShieldHp);
    obj["shield_recover_hp_per_second"] = JsonFloat(ShieldRecoverHpPerSecond);
}

// The order matches the reads above: cooldown {0}, hit points {1}, recovery per second {2}. All
// three are floats, so {1:.0f} is valid and {1:d} is refused.
void BaseShieldInfo::AddDescriptionValues(SkillDescriptionValues& values) const {
    values.Add(ShieldRecoverCooldown);
    values.Add(ShieldHp);
    values.Add(ShieldRecoverHpPerSecond);
}

bool BaseFreeTilesOpenInfo::ReadFields(JsonReader& reader, const nlohmann::json& obj) {
    reader.Read(obj, "amount", Amount, true);
    return reader.ok();
}

void BaseFreeTilesOpenInfo::WriteFields(nlohmann::ordered_json& obj) const { obj["amount"] = Amount; }

void BaseFreeTilesOpenInfo::AddDescriptionValues(SkillDescriptionValues& values) const { values.Add(Amount); }

bool FreeHexesOpen::ReadFields(JsonReader& reader, const nlohmann::json& obj) {
    reader.Read(obj, "next_hexes_open_probability", NextHexesOpenProbability, true);
    return reader.ok();
}

void FreeHexesOpen::WriteFields(nlohmann::ordered_json& obj) const {
    obj["next_hexes_open_probability"] = NextHexesOpenProbability;
}

// The text gets the length of the chain, not its chances: [50, 25, 10] fills {0} with 3, an empty
// list with 0. The cast is needed because a size_t converts equally well to int and float, which
// makes the call to Add ambiguous.
void FreeHexesOpen::AddDescriptionValues(SkillDescriptionValues& values) const {
    values.Add(static_cast<int>(NextHexesOpenProbability.size()));
}

// The class itself is the whole message, so there is nothing to read. The three empty overrides
// are still required, because the macro in the header declares them for each skill class.
bool BlockedForBuildingInfo::ReadFields(JsonReader& reader, const nlohmann::json&) { return reader.ok(); }

void BlockedForBuildingInfo::WriteFields(nlohmann::ordered_json&) const {}

void BlockedForBuildingInfo::AddDescriptionValues(SkillDescriptionValues&) const {}

bool SpawnEnemiesInfo::ReadFields(JsonReader& reader, const nlohmann::json& obj) {
    // The member UnitType hides the enum's name here, so the type is qualified, as with Rarity in
    // Read.
    reader.ReadEnum<Hexhold::UnitType>(obj, "unit_type", UnitType, &TryParse, true);
    reader.Read(obj, "amount", Amount, true);
    return reader.ok();
}

void SpawnEnemiesInfo::WriteFields(nlohmann::ordered_json& obj) const {
    obj["unit_type"] = ToString(UnitType);
    obj["amount"] = Amount;
}

// Although the class has fields, none is offered to the description, so GetDescription returns the
// format untouched and a {0} in it would be shown as typed.
void SpawnEnemiesInfo::AddDescriptionValues(SkillDescriptionValues&) const {}

bool IncreasedPriceForHexes::ReadFields(JsonReader& reader, const nlohmann::json& obj) {
    reader.Read(obj, "percent", Percent, true);
    reader.Read(obj, "count", Count, true);
    return reader.ok();
}

void IncreasedPriceForHexes::WriteFields(nlohmann::ordered_json& obj) const {
    obj["percent"] = Percent;
    obj["count"] = Count;
}

// Count is {0}; the percentage must be written into the text itself.
void IncreasedPriceForHexes::AddDescriptionValues(SkillDescriptionValues& values) const { values.Add(Count); }

namespace {

using SkillFactory = std::shared_ptr<BasicSkillInfo> (*)();

// Converts the new skill to a pointer to the base class, which gives every class a factory of the
// same signature and lets them share one table.
template <class Skill>
std::shared_ptr<BasicSkillInfo> Make() {
    return std::make_shared<Skill>();
}

// Every skill class, in catalogue order; each one's list name is its TypeName.
const std::vector<SkillFactory>& Factories() {
    // A local static is built on first use, so the table is ready even when it is asked for during
    // the start-up of other static objects.
    static const std::vector<SkillFactory> factories = {
        &Make<DamageBoostInfo>,
        &Make<DamageDeBoostInfo>,
        &Make<FireRateBoostInfo>,
        &Make<RangeBoostInfo>,
        &Make<CritEveryNthShotInfo>,
        &Make<AoEOnNthShotInfo>,
        &Make<BonusDamageToFullHPEnemiesInfo>,
        &Make<StunChanceInfo>,
        &Make<LightningStrikeInfo>,
        &Make<ExtraCoinsOnKillInfo>,
        &Make<ExtraExpOnKillInfo>,
        &Make<BuildDiscountInfo>,
        &Make<HexUnlockDiscountInfo>,
        &Make<BaseTilesOpenDiscountInfo>,
        &Make<TowersRevealExtraRadiusInfo>,
        &Make<ChanceToRestoreBaseHpOnKillInfo>,
        &Make<InfiniteRestoreBaseHpInfo>,
        &Make<InfiniteReceiveExpInfo>,
        &Make<InfiniteGainCoinsInfo>,
        &Make<InfiniteLoseCoinInfo>,
        &Make<InfinitePassiveIncomeBoostInfo>,
        &Make<BaseAutoHealInfo>,
        &Make<BaseAutoShootInfo>,
        &Make<BaseShieldInfo>,
        &Make<BaseFreeTilesOpenInfo>,
        &Make<FreeHexesOpen>,
        &Make<BlockedForBuildingInfo>,
        &Make<SpawnEnemiesInfo>,
        &Make<IncreasedPriceForHexes>,
    };
    return factories;
}

}  // namespace

const std::vector<std::string>& SkillClassNames() {
    // Each factory is run once just to ask the object for its TypeName, and the object is then
    // dropped. The names are thus taken from the classes themselves and line up with Factories
    // index by index, which CreateSkillInfo depends on.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> result;
        for (SkillFactory make : Factories()) result.push_back(make()->TypeName());
        return result;
    }();
    return names;
}

std::shared_ptr<BasicSkillInfo> CreateSkillInfo(const std::string& typeName) {
    const std::vector<std::string>& names = SkillClassNames();
    // Index i stands for the same class in both lists. The comparison is exact, including upper
    // and lower case. Each match makes a fresh object, so two entries of one class never share
    // their fields.
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == typeName) return Factories()[i]();
    return nullptr;
}

bool ReadSkillInfo(JsonReader& reader, const nlohmann::json& obj, std::shared_ptr<BasicSkillInfo>& out) {
    if (!reader.ExpectObject(obj)) return false;
    std::string typeName;
    if (!reader.Read(obj, "type", typeName, true)) return false;
    std::shared_ptr<BasicSkillInfo> skill = CreateSkillInfo(typeName);
    if (skill == nullptr) return reader.Fail("type", "\"" + typeName + "\" is not a skill class");
    // The class reads the whole object again, "type" included; that name passes the unknown-member
    // check because ToJson writes it.
    if (!skill->Read(reader, obj)) return false;
    // Assigned only after a complete read, so on failure the caller's pointer keeps what it held.
    out = std::move(skill);
    return true;
}

bool ReadSkillList(JsonReader& reader, const nlohmann::json& obj, const char* name, SkillList& out, bool required) {
    // Skills are gathered in a local list and moved out at the end, so one bad element leaves the
    // caller's list as it was instead of half replaced.
    SkillList skills;
    // Tells an absent list from an empty one: when an optional member is absent, out keeps its
    // contents, while [] replaces them with nothing.
    const bool present = obj.is_object() && obj.contains(name);
    reader.ReadList(
        obj, name,
        [&](const nlohmann::json& item) {
            std::shared_ptr<BasicSkillInfo> skill;
            if (ReadSkillInfo(reader, item, skill)) skills.push_back(std::move(skill));
            return reader.ok();
        },
        required);
    if (!reader.ok()) return false;
    if (present) out = std::move(skills);
    return true;
}

nlohmann::ordered_json SkillListToJson(const SkillList& skills) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    // Entries must not be null here, unlike in FirstSkillOfClass. Lists from ReadSkillList meet
    // this, as it adds only skills that were read successfully.
    for (const auto& skill : skills) list.push_back(skill->ToJson());
    return list;
}

}  // namespace Hexhold
