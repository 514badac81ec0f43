#pragma once
// Level map templates written in code for tests and benchmarks: the JSON text the map loader reads
// ("cells", "base", "barracks"), built from a rectangle of cells and the few cells a case changes.
#include <functional>
#include <string>
#include <vector>

namespace HexholdTesting {

class InlineMap {
public:
    // Columns 0 to cols - 1 and rows 0 to rows - 1, in that order (column by column); every cell
    // Empty, in `state` when one is given (else the loader's default, Closed); the base at (0, 0).
    static InlineMap Rectangle(int cols, int rows, const std::string& state = "");

    InlineMap& Base(int col, int row);
    // The cell's kind and, when given, its state; a cell outside the rectangle is added at the end.
    InlineMap& Cell(int col, int row, const std::string& kind, const std::string& state = "");
    // Every cell's kind and state from the caller; "" leaves the member out.
    InlineMap& EachCell(const std::function<std::string(int, int)>& kindAt,
                        const std::function<std::string(int, int)>& stateAt);
    // A barrack on the cell (which the caller gives its kind); `waveScript` "" leaves the member out.
    // Barracks are listed in the order they are added.
    InlineMap& Barrack(int col, int row, const std::string& type, const std::string& waveScript = "");

    std::string Text() const;

private:
    struct CellEntry {
        int Col = 0;
        int Row = 0;
        std::string Kind = "Empty";
        std::string State;
    };
    struct BarrackEntry {
        int Col = 0;
        int Row = 0;
        std::string Type;
        std::string WaveScript;
    };
    std::vector<CellEntry> cells;
    std::vector<BarrackEntry> barracks;
    int baseCol = 0;
    int baseRow = 0;
};

}  // namespace HexholdTesting
