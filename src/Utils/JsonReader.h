#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Platform/Math.h"

namespace Hexhold {

// Reads designer JSON into plain records. The first problem is kept as one message naming the
// file, the member (as a path such as "levels[2].map_name") and the value found, so a broken
// asset is reported clearly instead of being read as defaults.
class JsonReader {
public:
    using json = nlohmann::json;

    explicit JsonReader(std::string fileName) : file(std::move(fileName)) {}

    // Parses text; false (with the parser's message) when it is not JSON.
    bool Parse(const std::string& text, json& out);

    // Reads member `name` of object `obj` into `out`. A missing member is an error only when
    // `required`; otherwise `out` keeps its default. A member of the wrong type is always an error.
    bool Read(const json& obj, const char* name, int& out, bool required = false);
    bool Read(const json& obj, const char* name, float& out, bool required = false);
    bool Read(const json& obj, const char* name, bool& out, bool required = false);
    bool Read(const json& obj, const char* name, std::string& out, bool required = false);
    bool Read(const json& obj, const char* name, Platform::Color& out, bool required = false);  // "#RRGGBB[AA]"

    // An enumeration stored by member name.
    template <class E>
    bool ReadEnum(const json& obj, const char* name, E& out, bool (*parse)(const std::string&, E&),
                  bool required = false) {
        std::string text;
        const bool present = obj.is_object() && obj.contains(name);
        if (!Read(obj, name, text, required) || !present) return ok();
        if (!parse(text, out)) return Fail(name, "\"" + text + "\" is not a known value");
        return true;
    }

    // A list member: `readItem` is called for each element with its index in the path.
    bool ReadList(const json& obj, const char* name, const std::function<bool(const json&)>& readItem,
                  bool required = false);

    // Fails unless `value` (the object at the current path, such as a list element) is an object.
    bool ExpectObject(const json& value);

    // Lists of plain values; an element of the wrong type is an error naming its index.
    bool Read(const json& obj, const char* name, std::vector<int>& out, bool required = false);
    bool Read(const json& obj, const char* name, std::vector<std::string>& out, bool required = false);
    template <class E>
    bool ReadEnumList(const json& obj, const char* name, std::vector<E>& out, bool (*parse)(const std::string&, E&),
                      bool required = false) {
        std::vector<std::string> names;
        const bool present = obj.is_object() && obj.contains(name);
        if (!Read(obj, name, names, required) || !present) return ok();
        std::vector<E> values;
        for (size_t i = 0; i < names.size(); ++i) {
            E value{};
            if (!parse(names[i], value))
                return Fail(std::string(name) + "[" + std::to_string(i) + "]",
                            "\"" + names[i] + "\" is not a known value");
            values.push_back(value);
        }
        out = std::move(values);
        return true;
    }

    // A nested object member: `readObject` is called with it, its name entered in the path.
    bool ReadObject(const json& obj, const char* name, const std::function<bool(const json&)>& readObject,
                    bool required = false);

    // Members are matched exactly, so a member that is not among `known`'s keys is a typo (often of
    // letter case) that would otherwise leave a default in place silently: it is an error.
    bool RejectUnknownMembers(const json& obj, const std::vector<std::string>& known);
    // The same, with the keys of an object written by the record's own ToJson.
    template <class WrittenJson>
    bool RejectUnknownMembers(const json& obj, const WrittenJson& written) {
        return RejectUnknownMembers(obj, KeysOf(written));
    }
    // Designer files that may carry members of their own (notes, members of a later version): each
    // unknown member is a warning naming the file and the member, and is ignored.
    void WarnUnknownMembers(const json& obj, const std::vector<std::string>& known);
    template <class WrittenJson>
    void WarnUnknownMembers(const json& obj, const WrittenJson& written) {
        WarnUnknownMembers(obj, KeysOf(written));
    }

    // Range checks of a value already read from member `name`: false, with the member and the value
    // named, when it lies outside. Designer data and saves are refused this way rather than used.
    bool CheckAtLeast(const char* name, double value, double min);
    bool CheckRange(const char* name, double value, double min, double max);

    // Enters a nested object for the paths of later messages.
    void Push(const std::string& segment) { path.push_back(segment); }
    void Pop() { path.pop_back(); }

    bool Fail(const std::string& member, const std::string& problem);
    // A problem that leaves out one part of the file and lets the rest be read: logged as an
    // error naming the file and the member, without failing the reader.
    void ReportSkipped(const std::string& member, const std::string& problem) const;
    bool ok() const { return error.empty(); }
    const std::string& Error() const { return error; }
    const std::string& File() const { return file; }

private:
    template <class WrittenJson>
    static std::vector<std::string> KeysOf(const WrittenJson& written) {
        std::vector<std::string> keys;
        for (const auto& item : written.items()) keys.push_back(item.key());
        return keys;
    }
    // (member, what is wrong) for each member of `obj` not among `known`.
    std::vector<std::pair<std::string, std::string>> UnknownMembers(const json& obj,
                                                                    const std::vector<std::string>& known) const;
    std::string MemberPath(const std::string& member) const;
    const json* Find(const json& obj, const char* name, bool required);

    std::string file;
    std::vector<std::string> path;
    std::string error;
};

// A float for writing: the shortest decimal that reads back as the same float (0.1f is written
// 0.1, not 0.10000000149011612).
double JsonFloat(float value);

}  // namespace Hexhold
