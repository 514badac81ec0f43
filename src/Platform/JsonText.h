#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Platform {

// The deepest nesting of arrays and objects any reader accepts. The game's formats need a handful
// of levels (a map cell inside the cell list inside the map); a text nested deeper is refused before
// it is parsed, so printing, copying or comparing a value read from outside never recurses deeply.
constexpr int MaxJsonDepth = 64;

// True when `text` nests arrays and objects deeper than `limit` (brackets inside strings are text).
bool JsonNestsDeeperThan(std::string_view text, int limit);

// Parses outside text. False, with `problem` saying what is wrong ("is not valid JSON (…)"), for
// text that is not JSON, nests deeper than MaxJsonDepth or holds a number no double can carry
// (1e400): every exception of the JSON library is such a problem, none escapes.
template <class Json>
bool ParseJsonText(const std::string& text, Json& out, std::string& problem) {
    if (JsonNestsDeeperThan(text, MaxJsonDepth)) {
        problem = "nests arrays and objects deeper than " + std::to_string(MaxJsonDepth) + " levels";
        return false;
    }
    try {
        out = Json::parse(text);
        return true;
    } catch (const nlohmann::json::out_of_range& e) {
        problem = std::string("holds a number out of range (") + e.what() + ")";
    } catch (const nlohmann::json::exception& e) {
        problem = std::string("is not valid JSON (") + e.what() + ")";
    }
    out = Json();
    return false;
}

namespace JsonTextDetail {
template <class Json>
void AppendShort(const Json& value, std::string& out, size_t limit) {
    if (out.size() > limit) return;
    if (value.is_array() || value.is_object()) {
        out += value.is_array() ? '[' : '{';
        bool first = true;
        for (auto it = value.begin(); it != value.end() && out.size() <= limit; ++it) {
            if (!first) out += ',';
            first = false;
            if (value.is_object()) out += Json(it.key()).dump(-1, ' ', false, Json::error_handler_t::replace) + ':';
            AppendShort(*it, out, limit);
        }
        out += value.is_array() ? ']' : '}';
    } else if (value.is_string()) {
        // Only the start of a long string is needed to show it cut.
        const auto& text = value.template get_ref<const typename Json::string_t&>();
        out += Json(text.substr(0, limit + 1)).dump(-1, ' ', false, Json::error_handler_t::replace);
    } else {
        out += value.dump();
    }
}
}  // namespace JsonTextDetail

// A value as compact JSON for a message, cut to `limit` characters ("…" marks the cut). Only as much
// of the value is printed as is shown, however large or deep it is.
template <class Json>
std::string ShortJson(const Json& value, size_t limit = 60) {
    std::string text;
    JsonTextDetail::AppendShort(value, text, limit);
    return text.size() > limit ? text.substr(0, limit - 3) + "..." : text;
}

}  // namespace Platform
