// Builds the map templates assets/Levels/<Name>.json from the hand-drawn layouts in
// tools/mapgen/layouts/<Name>.txt, so that a level is designed as a picture of its honeycomb
// rather than as a list of coordinates.
//
//   mapgen [--layouts DIR] [--out DIR] [--check] [Name ...]
//
// Without names every layout of the folder is built. --check writes nothing and fails when a
// template differs from what its layout gives (a hand edit of the JSON, or a layout not rebuilt).
//
// Layout file: '#' lines are comments; "symbol C key=value ..." lines give the meaning of a map
// character; the line "map" starts the picture, which runs to the end of the file.
//
// The picture: one character per lattice column, two text lines per lattice row. The first line
// of a pair holds the odd columns (at odd character positions), the second the even columns (at
// even positions); odd columns sit half a row higher on the lattice, so the text looks like the
// honeycomb. The top pair is the highest row, the last pair row 0. A space is no cell.
//
// Built-in characters: '.' an empty cell, 'x' a hole, 'G' a gold mine, '@' the player's base (on an
// empty cell). Keys of a symbol: kind (HexType member), state (HexVisibilityState member),
// treasure (treasure id), buy / build (tutorial stages), base (the base stands here), and for a
// barrack standing on the cell: barrack (BarrackType member), wave (its wave script) and
// reactive (its reactive-wave script).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Types/HexType.h"
#include "Types/HexVisibilityState.h"

namespace {

namespace fs = std::filesystem;
using namespace Hexhold;

struct Symbol {
    HexType Kind = HexType::Empty;
    HexVisibilityState State = HexVisibilityState::Closed;
    int TreasureId = 0;
    int BuyStep = -1;
    int BuildStep = -1;
    bool Base = false;
    std::string BarrackType;  // empty: no barrack on the cell
    std::string WaveScript;
    std::string ReactiveScript;
};

struct Cell {
    int Col = 0;
    int Row = 0;
    Symbol What;
};

std::map<char, Symbol> BuiltInSymbols() {
    std::map<char, Symbol> symbols;
    symbols['.'] = Symbol{};
    Symbol hole;
    hole.Kind = HexType::Hole;
    symbols['x'] = hole;
    Symbol mine;
    mine.Kind = HexType::GoldMine;
    symbols['G'] = mine;
    Symbol base;
    base.Base = true;
    symbols['@'] = base;
    return symbols;
}

bool ParseInt(const std::string& text, int& out) {
    try {
        size_t used = 0;
        out = std::stoi(text, &used);
        return used == text.size();
    } catch (...) {
        return false;
    }
}

bool ParseSymbol(const std::string& line, std::map<char, Symbol>& symbols, std::string& error) {
    std::istringstream in(line);
    std::string word, name;
    in >> word >> name;
    if (name.size() != 1 || name[0] == ' ') {
        error = "a symbol is one character, found \"" + name + "\"";
        return false;
    }
    Symbol symbol;
    std::string pair;
    while (in >> pair) {
        const size_t eq = pair.find('=');
        if (eq == std::string::npos) {
            error = "expected key=value, found \"" + pair + "\"";
            return false;
        }
        const std::string key = pair.substr(0, eq), value = pair.substr(eq + 1);
        bool ok = true;
        if (key == "kind")
            ok = TryParse(value, symbol.Kind);
        else if (key == "state")
            ok = TryParse(value, symbol.State);
        else if (key == "treasure")
            ok = ParseInt(value, symbol.TreasureId);
        else if (key == "buy")
            ok = ParseInt(value, symbol.BuyStep);
        else if (key == "build")
            ok = ParseInt(value, symbol.BuildStep);
        else if (key == "base")
            symbol.Base = value == "true";
        else if (key == "barrack")
            symbol.BarrackType = value;
        else if (key == "wave")
            symbol.WaveScript = value;
        else if (key == "reactive")
            symbol.ReactiveScript = value;
        else
            ok = false;
        if (!ok) {
            error = "symbol '" + name + "': cannot use " + pair;
            return false;
        }
    }
    if (!symbol.BarrackType.empty() && symbol.WaveScript.empty()) {
        error = "symbol '" + name + "': a barrack needs a wave script";
        return false;
    }
    symbols[name[0]] = symbol;
    return true;
}

bool ReadLayout(const fs::path& file, std::vector<Cell>& cells, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read";
        return false;
    }
    std::map<char, Symbol> symbols = BuiltInSymbols();
    std::vector<std::string> picture;
    bool inMap = false;
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (inMap) {
            picture.push_back(line);
            continue;
        }
        if (line.empty() || line[0] == '#') continue;
        if (line == "map") {
            inMap = true;
        } else if (line.rfind("symbol ", 0) == 0) {
            if (!ParseSymbol(line, symbols, error)) {
                error = "line " + std::to_string(lineNumber) + ": " + error;
                return false;
            }
        } else {
            error =
                "line " + std::to_string(lineNumber) + ": expected \"symbol ...\" or \"map\", found \"" + line + "\"";
            return false;
        }
    }
    while (!picture.empty() && picture.back().find_first_not_of(' ') == std::string::npos) picture.pop_back();
    if (picture.empty()) {
        error = "no map";
        return false;
    }
    const int pairs = static_cast<int>(picture.size() + 1) / 2;
    for (size_t l = 0; l < picture.size(); ++l) {
        for (size_t p = 0; p < picture[l].size(); ++p) {
            const char c = picture[l][p];
            if (c == ' ') continue;
            const std::string where = "map line " + std::to_string(l + 1) + ", position " + std::to_string(p + 1);
            // Odd columns on the first line of each pair, even columns on the second.
            const bool oddColumn = (p % 2) == 1;
            if (oddColumn != (l % 2 == 0)) {
                error = where + ": '" + std::string(1, c) +
                        "' is off the honeycomb (odd columns go on the first line of a row)";
                return false;
            }
            const auto symbol = symbols.find(c);
            if (symbol == symbols.end()) {
                error = where + ": '" + std::string(1, c) + "' is not a declared symbol";
                return false;
            }
            cells.push_back(Cell{static_cast<int>(p), pairs - 1 - static_cast<int>(l / 2), symbol->second});
        }
    }
    return true;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string CellJson(const Cell& cell) {
    std::string out = "{\"col\": " + std::to_string(cell.Col) + ", \"row\": " + std::to_string(cell.Row);
    if (cell.What.Kind != HexType::Empty) out += ", \"kind\": " + Quoted(ToString(cell.What.Kind));
    if (cell.What.State != HexVisibilityState::Closed) out += ", \"state\": " + Quoted(ToString(cell.What.State));
    if (cell.What.Kind == HexType::Treasure) out += ", \"treasure_id\": " + std::to_string(cell.What.TreasureId);
    if (cell.What.BuyStep >= 0) out += ", \"buy_on_tutor_step\": " + std::to_string(cell.What.BuyStep);
    if (cell.What.BuildStep >= 0) out += ", \"build_on_tutor_step\": " + std::to_string(cell.What.BuildStep);
    return out + "}";
}

bool BuildTemplate(const std::vector<Cell>& cells, std::string& out, std::string& error) {
    const Cell* base = nullptr;
    std::vector<const Cell*> barracks;
    for (const Cell& cell : cells) {
        if (cell.What.Base) {
            if (base != nullptr) {
                error = "more than one base";
                return false;
            }
            base = &cell;
        }
        if (!cell.What.BarrackType.empty()) barracks.push_back(&cell);
    }
    if (base == nullptr) {
        error = "no base ('@')";
        return false;
    }
    std::ostringstream json;
    json << "{\n  \"cells\": [\n";
    for (size_t i = 0; i < cells.size(); ++i)
        json << "    " << CellJson(cells[i]) << (i + 1 < cells.size() ? ",\n" : "\n");
    json << "  ],\n  \"base\": {\"col\": " << base->Col << ", \"row\": " << base->Row << "},\n  \"barracks\": [";
    for (size_t i = 0; i < barracks.size(); ++i) {
        const Cell& b = *barracks[i];
        json << "\n    {\"col\": " << b.Col << ", \"row\": " << b.Row
             << ", \"barrack_type\": " << Quoted(b.What.BarrackType)
             << ", \"wave_script\": " << Quoted(b.What.WaveScript);
        if (!b.What.ReactiveScript.empty()) json << ", \"reactive_wave_script\": " << Quoted(b.What.ReactiveScript);
        json << "}" << (i + 1 < barracks.size() ? "," : "\n  ");
    }
    json << "]\n}\n";
    out = json.str();
    return true;
}

std::optional<std::string> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool WriteFile(const fs::path& file, const std::string& text) {
    const fs::path temp = file.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!(out << text)) return false;
    }
    std::error_code ec;
    fs::rename(temp, file, ec);
    return !ec;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path layouts = fs::path(HEXHOLD_ASSETS_DIR) / ".." / "tools" / "mapgen" / "layouts";
    fs::path out = fs::path(HEXHOLD_ASSETS_DIR) / "Levels";
    bool check = false;
    std::vector<std::string> names;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--layouts" || arg == "--out") && i + 1 < argc) {
            (arg == "--layouts" ? layouts : out) = argv[++i];
        } else if (arg == "--check") {
            check = true;
        } else if (!arg.empty() && arg[0] == '-') {
            std::fprintf(stderr, "usage: mapgen [--layouts DIR] [--out DIR] [--check] [Name ...]\n");
            return 2;
        } else {
            names.push_back(arg);
        }
    }
    if (names.empty()) {
        std::error_code ec;
        std::set<std::string> found;
        for (const auto& entry : fs::directory_iterator(layouts, ec))
            if (entry.path().extension() == ".txt") found.insert(entry.path().stem().string());
        if (ec || found.empty()) {
            std::fprintf(stderr, "mapgen: no layouts in %s\n", layouts.string().c_str());
            return 1;
        }
        names.assign(found.begin(), found.end());
    }
    int failures = 0;
    for (const std::string& name : names) {
        const fs::path layout = layouts / (name + ".txt");
        const fs::path target = out / (name + ".json");
        std::vector<Cell> cells;
        std::string text, error;
        if (!ReadLayout(layout, cells, error) || !BuildTemplate(cells, text, error)) {
            std::fprintf(stderr, "mapgen: %s: %s\n", layout.string().c_str(), error.c_str());
            ++failures;
            continue;
        }
        if (check) {
            if (ReadFile(target) != text) {
                std::fprintf(stderr, "mapgen: %s differs from its layout %s\n", target.string().c_str(),
                             layout.string().c_str());
                ++failures;
            }
            continue;
        }
        if (!WriteFile(target, text)) {
            std::fprintf(stderr, "mapgen: cannot write %s\n", target.string().c_str());
            ++failures;
            continue;
        }
        std::printf("%s: %zu cells\n", target.string().c_str(), cells.size());
    }
    return failures == 0 ? 0 : 1;
}
