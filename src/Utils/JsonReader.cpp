#include "Utils/JsonReader.h"

namespace Hexhold {

namespace {
std::string Shown(const nlohmann::json& value) {
    std::string text = value.dump();
    return text.size() > 60 ? text.substr(0, 57) + "..." : text;
}
}  // namespace

bool JsonReader::Parse(const std::string& text, json& out) {
    out = json::parse(text, nullptr, false);
    if (out.is_discarded()) {
        // Parse again with exceptions only to obtain the parser's position message.
        try {
            const json reparsed = json::parse(text);
            (void)reparsed;
        } catch (const json::parse_error& e) {
            error = file + ": not valid JSON (" + e.what() + ")";
            return false;
        }
        error = file + ": not valid JSON";
        return false;
    }
    return true;
}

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
    if (error.empty()) error = file + ": member \"" + MemberPath(member) + "\": " + problem;
    return false;
}

const nlohmann::json* JsonReader::Find(const json& obj, const char* name, bool required) {
    if (!ok()) return nullptr;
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
    if (v == nullptr) return ok();
    if (!v->is_number_integer()) return Fail(name, "expected an integer, found " + Shown(*v));
    const auto value = v->get<long long>();
    if (value < INT32_MIN || value > INT32_MAX) return Fail(name, "integer out of range: " + Shown(*v));
    out = static_cast<int>(value);
    return true;
}

bool JsonReader::Read(const json& obj, const char* name, float& out, bool required) {
    const json* v = Find(obj, name, required);
    if (v == nullptr) return ok();
    if (!v->is_number()) return Fail(name, "expected a number, found " + Shown(*v));
    out = v->get<float>();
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
    for (size_t i = 0; i < v->size() && ok(); ++i) {
        Push(std::string(name) + "[" + std::to_string(i) + "]");
        readItem((*v)[i]);
        Pop();
    }
    return ok();
}

}  // namespace Hexhold
