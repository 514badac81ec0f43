/*
 * Draws a level map as coloured discs. Show parses the JSON text into a temporary list of cells
 * with lattice positions and colours, measures their bounds, and scales and centres them in the
 * view's rectangle. The discs come from Dot, which creates them on demand and keeps them, so a
 * later map reuses them and surplus ones are only hidden.
 */
#include "Views/UI/MapMiniatureView.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "Platform/GameObject.h"
#include "Platform/Log.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Utils/Palette.h"
#include "Views/UI/UiStyle.h"

namespace Hexhold {

namespace {
// The lattice the map draws: 0.9 between columns, 1.0 between rows, odd columns half a row up.
constexpr float ColumnStep = 0.9f, OddColumnLift = 0.5f;
constexpr float DotShare = 0.92f;  // of a cell's spacing

// Any other kind, including the empty string of a cell that names none, gets the plain revealed
// colour.
Platform::Color ColourOf(const std::string& kind) {
    if (kind == "EnemyHex") return Palette::Danger;
    if (kind == "Challenge") return Palette::Meta;
    if (kind == "GoldMine" || kind == "Treasure") return Palette::Gold;
    return Palette::Revealed;
}
}  // namespace

// Creates every disc up to the index, so dots has no gaps and position i always serves cell i of
// the current map. The list never shrinks.
Platform::Image* MapMiniatureView::Dot(size_t index) {
    while (dots.size() <= index) {
        Platform::RectTransform* rect = nullptr;
        Platform::GameObject* go = UiStyle::Child(gameObject(), "Dot", rect);
        dots.push_back(UiStyle::AddImage(go, Platform::SpriteShape::Disc, Palette::Revealed, false));
    }
    return dots[index];
}

void MapMiniatureView::Show(const std::string& fileName, const std::string& mapText) {
    struct Cell {
        float x, y;
        Platform::Color colour;
    };
    std::vector<Cell> cells;
    // With exceptions turned off, bad or empty text gives a discarded value, which is no object
    // and so ends in the error branch below.
    const nlohmann::json root = nlohmann::json::parse(mapText, nullptr, false);
    if (root.is_object() && root.contains("cells") && root["cells"].is_array()) {
        // Without a base object these stay at -1 and match no cell of non-negative coordinates.
        int baseColumn = -1, baseRow = -1;
        if (const auto base = root.find("base"); base != root.end() && base->is_object()) {
            baseColumn = base->value("col", -1);
            baseRow = base->value("row", -1);
        }
        for (const nlohmann::json& cell : root["cells"]) {
            if (!cell.is_object() || !cell.contains("col") || !cell.contains("row") ||
                !cell["col"].is_number_integer() || !cell["row"].is_number_integer())
                continue;
            const std::string kind =
                cell.contains("kind") && cell["kind"].is_string() ? cell["kind"].get<std::string>() : "";
            if (kind == "Hole") continue;
            const int column = cell["col"].get<int>(), row = cell["row"].get<int>();
            const bool base = column == baseColumn && row == baseRow;
            // Testing for != 0 also lifts negative odd columns, whose remainder is -1. Column 3,
            // row 2 lands at (2.7, 2.5). The base colour wins over the cell's kind.
            cells.push_back({float(column) * ColumnStep, float(row) + (column % 2 != 0 ? OddColumnLift : 0.0f),
                             base ? Palette::BaseRoof : ColourOf(kind)});
        }
    } else {
        Platform::Log::Error(fileName + ": no map to show in miniature (no \"cells\" list)");
    }

    shown = int(cells.size());
    for (size_t i = 0; i < dots.size(); ++i) dots[i]->gameObject()->SetActive(i < cells.size());
    // The old dots are already hidden by now; going on would read cells[0] of an empty list.
    if (cells.empty()) return;
    float minX = cells[0].x, maxX = minX, minY = cells[0].y, maxY = minY;
    for (const Cell& c : cells) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    auto* rect = GetComponent<Platform::RectTransform>();
    const Platform::Vector2 box = rect != nullptr ? rect->sizeDelta : Platform::Vector2(300.0f, 120.0f);
    // One cell of margin around the map, the same scale both ways.
    const float scale = std::min(box.x / (maxX - minX + 1.0f), box.y / (maxY - minY + 1.0f));
    // Columns 0 to 4 and rows 0 to 3 span 3.6 by 3.5, so a 300 by 120 box gives min(300 / 4.6, 120
    // / 4.5), a scale of about 26.7 with dots about 24.5 wide. The added 1 also keeps the divisor
    // above zero for a single cell. Subtracting the middle puts the map's centre at the anchor.
    const Platform::Vector2 middle((minX + maxX) * 0.5f, (minY + maxY) * 0.5f);
    for (size_t i = 0; i < cells.size(); ++i) {
        Platform::Image* dot = Dot(i);
        dot->gameObject()->SetActive(true);
        dot->color = cells[i].colour;
        auto* dotRect = dot->GetComponent<Platform::RectTransform>();
        dotRect->anchoredPosition = {(cells[i].x - middle.x) * scale, (cells[i].y - middle.y) * scale};
        dotRect->sizeDelta = Platform::Vector2(scale * DotShare);
    }
}

}  // namespace Hexhold
