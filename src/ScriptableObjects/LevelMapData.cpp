/*
 * Turns the JSON text of a level map into a LevelMapData or an error message, and looks up cells
 * by lattice point. FromText reads the cells first and notes each one's point in a map, because
 * the base and then the barracks are accepted only on a point noted there. One JsonReader is
 * handed through all the steps, and its ok() decides at the end whether the locally gathered data
 * is given out.
 */
#include "ScriptableObjects/LevelMapData.h"

#include <map>
#include <nlohmann/json.hpp>
#include <utility>

#include "Utils/JsonReader.h"

namespace Hexhold {

namespace {
using json = nlohmann::json;

std::string Point(int col, int row) { return "(" + std::to_string(col) + ", " + std::to_string(row) + ")"; }

// Fills the cell from one entry of the list. The result is the state of the shared reader, so an
// error recorded before this entry also makes it false.
bool ReadCell(JsonReader& reader, const json& item, LevelMapData::Cell& cell) {
    if (!reader.ExpectObject(item)) return false;
    reader.WarnUnknownMembers(
        item, {"col", "row", "kind", "state", "treasure_id", "buy_on_tutor_step", "build_on_tutor_step"});
    reader.Read(item, "col", cell.Col, true);
    reader.Read(item, "row", cell.Row, true);
    reader.CheckRange("col", cell.Col, -LevelMapData::MaxCoordinate, LevelMapData::MaxCoordinate);
    reader.CheckRange("row", cell.Row, -LevelMapData::MaxCoordinate, LevelMapData::MaxCoordinate);
    reader.ReadEnum(item, "kind", cell.Kind, &TryParse);
    reader.ReadEnum(item, "state", cell.State, &TryParse);
    reader.Read(item, "treasure_id", cell.TreasureId);
    reader.Read(item, "buy_on_tutor_step", cell.BuyOnTutorStep);
    reader.Read(item, "build_on_tutor_step", cell.BuildOnTutorStep);
    return reader.ok();
}

bool ReadBarrack(JsonReader& reader, const json& item, LevelMapData::Barrack& barrack) {
    if (!reader.ExpectObject(item)) return false;
    reader.WarnUnknownMembers(item, {"col", "row", "barrack_type", "wave_script", "reactive_wave_script"});
    // A barrack needs no range check of its own: FromText accepts it only on a listed cell, and
    // the cells' coordinates are checked.
    reader.Read(item, "col", barrack.Col, true);
    reader.Read(item, "row", barrack.Row, true);
    reader.ReadEnum(item, "barrack_type", barrack.Type, &TryParse, true);
    reader.Read(item, "wave_script", barrack.WaveScript);
    reader.Read(item, "reactive_wave_script", barrack.ReactiveWaveScript);
    return reader.ok();
}
}  // namespace

// Scans the list from the front, so the cost grows with the number of cells. FromText lets no
// point be listed twice, so in a map it has read at most one cell can match.
int LevelMapData::FindCell(int col, int row) const {
    for (size_t i = 0; i < Cells.size(); ++i)
        if (Cells[i].Col == col && Cells[i].Row == row) return static_cast<int>(i);
    return -1;
}

bool LevelMapData::FromText(const std::string& file, const std::string& text, LevelMapData& out, std::string& error) {
    JsonReader reader(file);
    json root;
    LevelMapData data;
    // Where each lattice point's cell and barrack are listed, to refuse a second one there.
    using Places = std::map<std::pair<int, int>, size_t>;
    Places cellAt, barrackAt;
    // try_emplace leaves an existing entry as it is, so for a second arrival at->second is still
    // the index of the first. With cells[0] on (4, 7), another cell there is refused with "stands
    // on (4, 7), where cells[0] stands already".
    const auto placeOnce = [&](Places& places, const char* list, int col, int row, size_t index) {
        const auto [at, added] = places.try_emplace({col, row}, index);
        return added || reader.Fail("", "stands on " + Point(col, row) + ", where " + list + "[" +
                                            std::to_string(at->second) + "] stands already");
    };
    if (reader.Parse(text, root) && reader.ExpectObject(root)) {
        reader.WarnUnknownMembers(root, {"cells", "base", "barracks"});
        reader.ReadList(
            root, "cells",
            [&](const json& item) {
                Cell cell;
                // The size before the push is the index this cell will get.
                if (!ReadCell(reader, item, cell) || !placeOnce(cellAt, "cells", cell.Col, cell.Row, data.Cells.size()))
                    return false;
                data.Cells.push_back(cell);
                return true;
            },
            true);
        if (reader.ok() && data.Cells.empty())
            reader.Fail("cells", "holds no cell; a map needs at least the base's cell");
        reader.ReadObject(
            root, "base",
            [&](const json& base) {
                reader.WarnUnknownMembers(base, {"col", "row"});
                reader.Read(base, "col", data.BaseCol, true);
                reader.Read(base, "row", data.BaseRow, true);
                return reader.ok();
            },
            true);
        // The ok() test comes first because a base that failed to read may still hold its default
        // (0, 0), and a message about that point would mislead.
        if (reader.ok() && cellAt.count({data.BaseCol, data.BaseRow}) == 0)
            reader.Fail("base", "stands on " + Point(data.BaseCol, data.BaseRow) + ", which is not a listed cell");
        reader.ReadList(root, "barracks", [&](const json& item) {
            Barrack barrack;
            if (!ReadBarrack(reader, item, barrack)) return false;
            if (cellAt.count({barrack.Col, barrack.Row}) == 0)
                return reader.Fail("", "stands on " + Point(barrack.Col, barrack.Row) + ", which is not a listed cell");
            if (!placeOnce(barrackAt, "barracks", barrack.Col, barrack.Row, data.Barracks.size())) return false;
            data.Barracks.push_back(barrack);
            return true;
        });
    }
    if (!reader.ok()) {
        error = reader.Error();
        return false;
    }
    out = std::move(data);
    return true;
}

}  // namespace Hexhold
