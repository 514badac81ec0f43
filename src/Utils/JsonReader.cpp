/*
 * Reads typed members out of parsed JSON and keeps the first problem as one message with the file
 * and the member's full path. The Read overloads, ReadList and ReadObject get their value through
 * Find, which does nothing once an error is set, so a caller can chain reads and check ok() at the
 * end. The list and object readers push a path segment around each callback, which lets nested
 * failures name their place. Unknown members and value ranges are checked by separate calls, and
 * WarnUnknownMembers and ReportSkipped log without setting the error.
 */
#include "Utils/JsonReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "Platform/JsonText.h"
#include "Platform/Log.h"

namespace Hexhold {

namespace {
std::string Shown(const nlohmann::json& value) { return Platform::ShortJson(value); }

// A whole number written with or without a fraction of zero ("3" or "3.0"), in the int range.
bool WholeNumber(const nlohmann::json& value, int& out) {
    if (!value.is_number()) return false;
    if (value.is_number_integer()) {
        // Unsigned values are compared as unsigned, because a huge one read as long long could
        // turn negative and pass. 2147483647 is accepted and 2147483648 is refused.
        if (value.is_number_unsigned() ? value.get<unsigned long long>() > INT32_MAX
                                       : value.get<long long>() < INT32_MIN || value.get<long long>() > INT32_MAX)
            return false;
        out = value.get<int>();
        return true;
    }
    const double number = value.get<double>();
    // The negated range test also refuses NaN and runs before the cast, which is undefined for a
    // double outside the int range. 3.0 passes, 3.5 does not.
    if (!(number >= INT32_MIN && number <= INT32_MAX) || std::trunc(number) != number) return false;
    out = static_cast<int>(number);
    return true;
}

// Why WholeNumber refused `value`.
std::string IntegerProblem(const nlohmann::json& value) {
    // 2.5 and "7" are reported as no integer, while 3000000000 is reported as out of range.
    if (!value.is_number() || (value.is_number_float() && std::trunc(value.get<double>()) != value.get<double>()))
        return "expected an integer, found " + Shown(value);
    return "integer out of range: " + Shown(value);
}
}  // namespace

bool JsonReader::Parse(const std::string& text, json& out) {
    std::string problem;
    if (Platform::ParseJsonText(text, out, problem)) return true;
    // Dropping the three characters of "is " makes the message read "file: not valid JSON".
    error = file + ": " + (problem.rfind("is not valid JSON", 0) == 0 ? problem.substr(3) : problem);
    return false;
}

// Joins the open segments and the member with dots, except before an index in brackets: the
// segment "categories[2]" and the member "color" give "categories[2].color".
std::string JsonReader::MemberPath(const std::string& member) const {
    std::string result;
    for (const auto& segment : path) {
        if (!result.empty() && segment.front() != '[') result += '.';
        result += segment;
    }
    if (!member.empty()) {
        if (!result.empty() && member.front() != '[') result += '.';
        result += member;
    }
    return result;
}

bool JsonReader::Fail(const std::string& member, const std::string& problem) {
    // The first problem wins. The result is false in either case, so callers can return Fail
    // directly.
    if (!error.empty()) return false;
    const std::string where = MemberPath(member);
    // A problem with the whole document has no member to name.
    error = where.empty() ? file + ": " + problem : file + ": member \"" + where + "\": " + problem;
    return false;
}

void JsonReader::ReportSkipped(const std::string& member, const std::string& problem) const {
    Platform::Log::Error(file + ": member \"" + MemberPath(member) + "\": " + problem);
}

// Null means either an absent optional member or a failure, and callers tell them apart with ok().
// The pointer leads into obj and is valid only as long as that value is.
const nlohmann::json* JsonReader::Find(const json& obj, const char* name, bool required) {
    if (!ok()) return nullptr;
    // A wrong container is an error even when the member is optional.
    if (!obj.is_object()) {
        Fail(name, "expected inside an object, found " + Shown(obj));
        return nullptr;
    }
    auto it = obj.find(name);
    if (it == obj.end()) {
        if (required) Fail(name, "is missing");
        return nullptr;
    }
    return &*it;
}

bool JsonReader::Read(const json& obj, const char* name, int& out, bool required) {
    const json* v = Find(obj, name, required);
    // An absent optional member counts as success and leaves out at the caller's default. The
    // other overloads do the same.
    if (v == nullptr) return ok();
    if (!WholeNumber(*v, out)) return Fail(name, IntegerProblem(*v));
    return true;
}

bool JsonReader::Read(const json& obj, const char* name, float& out, bool required) {
    const json* v = Find(obj, name, required);
    if (v == nullptr) return ok();
    if (!v->is_number()) return Fail(name, "expected a number, found " + Shown(*v));
    // Beyond a float's range the conversion is undefined, and no field means such a number.
    const double value = v->get<double>();
    // Written as a negation so that NaN is refused as well; 1e39 fails because a float ends near
    // 3.4e38.
    if (!(std::fabs(value) <= std::numeric_limits<float>::max()))
        return Fail(name, "number out of range for a float: " + Shown(*v));
    out = static_cast<float>(value);
    return true;
}

bool JsonReader::Read(const json& obj, const char* name, bool& out, bool required) {
    const json* v = Find(obj, name, required);
    if (v == nullptr) return ok();
    if (!v->is_boolean()) return Fail(name, "expected true or false, found " + Shown(*v));
    out = v->get<bool>();
    return true;
}

bool JsonReader::Read(const json& obj, const char* name, std::string& out, bool required) {
    const json* v = Find(obj, name, required);
    if (v == nullptr) return ok();
    if (!v->is_string()) return Fail(name, "expected a string, found " + Shown(*v));
    out = v->get<std::string>();
    return true;
}

bool JsonReader::Read(const json& obj, const char* name, Platform::Color& out, bool required) {
    const json* v = Find(obj, name, required);
    if (v == nullptr) return ok();
    if (!v->is_string() || !Platform::Color::TryParseHex(v->get<std::string>().c_str(), out))
        return Fail(name, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found " + Shown(*v));
    return true;
}

bool JsonReader::ReadList(const json& obj, const char* name, const std::function<bool(const json&)>& readItem,
                          bool required) {
    const json* v = Find(obj, name, required);
    if (v == nullptr) return ok();
    if (!v->is_array()) return Fail(name, "expected a list, found " + Shown(*v));
    // The callback's own result is not used: only an error recorded in the reader ends the loop.
    for (size_t i = 0; i < v->size() && ok(); ++i) {
        // The segment carries both name and index, so a failure inside the third item is reported
        // under "name[2]". Pop must follow every Push, or later paths would be wrong.
        Push(std::string(name) + "[" + std::to_string(i) + "]");
        readItem((*v)[i]);
        Pop();
    }
    return ok();
}

bool JsonReader::Read(const json& obj, const char* name, std::vector<int>& out, bool required) {
    const json* v = Find(obj, name, required);
    if (v == nullptr) return ok();
    if (!v->is_array()) return Fail(name, "expected a list of integers, found " + Shown(*v));
    // Collected aside and moved at the end, so a bad item leaves the caller's list as it was.
    std::vector<int> values;
    for (size_t i = 0; i < v->size(); ++i) {
        const json& item = (*v)[i];
        // No callback runs here, so the index goes straight into the member name and the path
        // needs no Push.
        const std::string where = std::string(name) + "[" + std::to_string(i) + "]";
        int value = 0;
        if (!WholeNumber(item, value)) return Fail(where, IntegerProblem(item));
        values.push_back(value);
    }
    out = std::move(values);
    return true;
}

bool JsonReader::Read(const json& obj, const char* name, std::vector<std::string>& out, bool required) {
    const json* v = Find(obj, name, required);
    if (v == nullptr) return ok();
    if (!v->is_array()) return Fail(name, "expected a list of strings, found " + Shown(*v));
    std::vector<std::string> values;
    for (size_t i = 0; i < v->size(); ++i) {
        const json& item = (*v)[i];
        if (!item.is_string())
            return Fail(std::string(name) + "[" + std::to_string(i) + "]", "expected a string, found " + Shown(item));
        values.push_back(item.get<std::string>());
    }
    out = std::move(values);
    return true;
}

bool JsonReader::ReadObject(const json& obj, const char* name, const std::function<bool(const json&)>& readObject,
                            bool required) {
    const json* v = Find(obj, name, required);
    if (v == nullptr) return ok();
    if (!v->is_object()) return Fail(name, "expected an object, found " + Shown(*v));
    // Members read by the callback are named below this one, as in "outer.inner".
    Push(name);
    readObject(*v);
    Pop();
    return ok();
}

// Pairs each unlisted member with a description of the problem, and leaves it to the two callers
// below to fail or warn. A value that is not an object gives an empty list.
std::vector<std::pair<std::string, std::string>> JsonReader::UnknownMembers(
    const json& obj, const std::vector<std::string>& known) const {
    std::vector<std::pair<std::string, std::string>> unknown;
    if (!obj.is_object()) return unknown;
    for (const auto& item : obj.items()) {
        if (std::find(known.begin(), known.end(), item.key()) != known.end()) continue;
        std::string hint;
        for (const std::string& k : known) {
            const std::string& u = item.key();
            // Only names of equal length can differ by case alone. "Color" beside a known "color"
            // gets the hint, "colour" does not.
            if (k.size() != u.size()) continue;
            bool same = true;
            for (size_t i = 0; i < k.size() && same; ++i)
                same = std::tolower(static_cast<unsigned char>(k[i])) == std::tolower(static_cast<unsigned char>(u[i]));
            if (same) hint = " (members are matched exactly: did you mean \"" + k + "\"?)";
        }
        unknown.emplace_back(item.key(), "is not a known member" + hint + "; its value is " + Shown(item.value()));
    }
    return unknown;
}

bool JsonReader::RejectUnknownMembers(const json& obj, const std::vector<std::string>& known) {
    if (!ok()) return false;
    const auto unknown = UnknownMembers(obj, known);
    // Only the first unknown member is reported, as the reader holds a single error.
    return unknown.empty() || Fail(unknown.front().first, unknown.front().second);
}

void JsonReader::WarnUnknownMembers(const json& obj, const std::vector<std::string>& known) {
    if (!ok()) return;
    // Every unknown member gets its own warning, and the reader stays ok.
    for (const auto& [member, problem] : UnknownMembers(obj, known))
        Platform::Log::Warning(file + ": member \"" + MemberPath(member) + "\" " + problem + "; it is ignored");
}

bool JsonReader::CheckAtLeast(const char* name, double value, double min) {
    if (!ok()) return false;
    // The bound itself is allowed. NaN fails the comparison and is reported as too small.
    if (value >= min) return true;
    return Fail(name, fmt::format("must be at least {}, found {}", min, value));
}

bool JsonReader::CheckRange(const char* name, double value, double min, double max) {
    if (!ok()) return false;
    // Both ends are included, and NaN falls through to the error.
    if (value >= min && value <= max) return true;
    return Fail(name, fmt::format("must be from {} to {}, found {}", min, max, value));
}

// A plain cast of 0.1f would print as 0.10000000149011612, while going through the text "0.1"
// gives the double that prints as 0.1.
double JsonFloat(float value) {
    // fmt writes a float's shortest round-trip form; reading that text as a double keeps it short
    // when the JSON library prints it again.
    return std::strtod(fmt::format("{}", value).c_str(), nullptr);
}

bool JsonReader::ExpectObject(const json& value) {
    if (!ok()) return false;
    // The empty member name makes the error point at the value being read: the current path, or
    // the whole document when no segment is open.
    if (!value.is_object()) return Fail("", "expected an object, found " + Shown(value));
    return true;
}

}  // namespace Hexhold
