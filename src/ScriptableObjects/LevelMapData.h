#pragma once
#include <string>
#include <vector>

#include "Types/BarrackType.h"
#include "Types/HexType.h"
#include "Types/HexVisibilityState.h"

namespace Hexhold {

// A level's map template as the designer writes it (assets/Levels/<MapName>.json): the cells in
// hierarchy order, the cell the player's base stands on, and the barracks on their cells. The
// level loader builds the map object from it; the level checker reads it too.
//
//   { "cells": [ { "col": 4, "row": 7, "kind": "GoldMine", "state": "Closed", "treasure_id": 0,
//                  "buy_on_tutor_step": -1, "build_on_tutor_step": -1 }, ... ],
//     "base": { "col": 4, "row": 8 },
//     "barracks": [ { "col": 1, "row": 1, "barrack_type": "EnemyBarack",
//                     "wave_script": "Waves/EnemyBarack", "reactive_wave_script": "Waves/..." } ] }
//
// Members are matched exactly; an unknown member is a warning and is ignored. A cell needs "col"
// and "row" (each within MaxCoordinate of 0); the rest default as shown. "base" is required;
// "barracks" may be left out. A barrack needs "col", "row" and "barrack_type"; its scripts are
// resource paths, both optional (a barrack without a main script is reported when it is set up and
// takes no part in the level). The base and every barrack must stand on a listed cell; no two
// cells, and no two barracks, share a lattice point.
struct LevelMapData {
    // The farthest column or row from 0 a cell may stand on: far beyond any designed map, and near
    // enough that every map fits the map's grid and its positions stay exact in single precision.
    static constexpr int MaxCoordinate = 1000;

    struct Cell {
        int Col = 0;
        int Row = 0;
        HexType Kind = HexType::Empty;
        HexVisibilityState State = HexVisibilityState::Closed;
        int TreasureId = 0;
        int BuyOnTutorStep = -1;
        int BuildOnTutorStep = -1;
        bool operator==(const Cell&) const = default;
    };
    struct Barrack {
        int Col = 0;
        int Row = 0;
        BarrackType Type = BarrackType::EnemyBarack;
        std::string WaveScript;          // the main wave script; empty when none is given
        std::string ReactiveWaveScript;  // the wave played when first attacked; empty when none
        bool operator==(const Barrack&) const = default;
    };

    std::vector<Cell> Cells;
    int BaseCol = 0;
    int BaseRow = 0;
    std::vector<Barrack> Barracks;

    // The index in Cells of the cell listed at the lattice point, or -1.
    int FindCell(int col, int row) const;

    // Reads a whole map file. On failure `out` is unchanged and `error` names the file, the member
    // and the value.
    static bool FromText(const std::string& file, const std::string& text, LevelMapData& out, std::string& error);

    bool operator==(const LevelMapData&) const = default;
};

}  // namespace Hexhold
