/*
 * Builds a level map in memory and writes it out as JSON text. The chained calls edit one list of
 * cells, one list of barracks and the base position, and Text() turns them into a string without
 * changing them. Later calls overwrite earlier ones, so single-cell changes belong after a pass
 * over every cell.
 */
#include "InlineMap.h"

namespace HexholdTesting {

namespace {
// Nothing is escaped, so a quote or backslash in the text would break the JSON.
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }
// Leaves out the braces so that callers can append further members to the same object.
std::string At(int col, int row) { return "\"col\": " + std::to_string(col) + ", \"row\": " + std::to_string(row); }
}  // namespace

InlineMap InlineMap::Rectangle(int cols, int rows, const std::string& state) {
    InlineMap map;
    for (int c = 0; c < cols; ++c)
        for (int r = 0; r < rows; ++r) map.cells.push_back({c, r, "Empty", state});
    return map;
}

InlineMap& InlineMap::Base(int col, int row) {
    baseCol = col;
    baseRow = row;
    return *this;
}

InlineMap& InlineMap::Cell(int col, int row, const std::string& kind, const std::string& state) {
    for (CellEntry& cell : cells)
        if (cell.Col == col && cell.Row == row) {
            cell.Kind = kind;
            // An empty state keeps the one the cell already has, unlike EachCell, which overwrites
            // it with "".
            if (!state.empty()) cell.State = state;
            return *this;
        }
    cells.push_back({col, row, kind, state});
    return *this;
}

InlineMap& InlineMap::EachCell(const std::function<std::string(int, int)>& kindAt,
                               const std::function<std::string(int, int)>& stateAt) {
    for (CellEntry& cell : cells) {
        cell.Kind = kindAt(cell.Col, cell.Row);
        cell.State = stateAt(cell.Col, cell.Row);
    }
    return *this;
}

// Neither checks that the cell exists nor replaces an earlier barrack on it; both would be listed.
InlineMap& InlineMap::Barrack(int col, int row, const std::string& type, const std::string& waveScript) {
    barracks.push_back({col, row, type, waveScript});
    return *this;
}

std::string InlineMap::Text() const {
    std::string cellList;
    for (const CellEntry& cell : cells) {
        // The separator goes before every entry but the first, so an empty list gives [] and no
        // comma trails.
        if (!cellList.empty()) cellList += ", ";
        cellList += "{" + At(cell.Col, cell.Row);
        if (!cell.Kind.empty()) cellList += ", \"kind\": " + Quoted(cell.Kind);
        if (!cell.State.empty()) cellList += ", \"state\": " + Quoted(cell.State);
        cellList += "}";
    }
    std::string barrackList;
    for (const BarrackEntry& barrack : barracks) {
        if (!barrackList.empty()) barrackList += ", ";
        barrackList += "{" + At(barrack.Col, barrack.Row) + ", \"barrack_type\": " + Quoted(barrack.Type);
        if (!barrack.WaveScript.empty()) barrackList += ", \"wave_script\": " + Quoted(barrack.WaveScript);
        barrackList += "}";
    }
    return "{\"cells\": [" + cellList + "], \"base\": {" + At(baseCol, baseRow) + "}, \"barracks\": [" + barrackList +
           "]}";
}

}  // namespace HexholdTesting
