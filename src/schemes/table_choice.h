// Which coefficient table a scheme works with for the main window's choices:
// a building's loaded area (cpe,10, cpe,1 or A m²) and a canopy's blockage
// (the maximum, φ = 0, φ = 1 or any φ), as one shipped workbook or two made
// into one. The window and zarvo-cli's task commands both choose through it.
#pragma once

#include "core/rounding.h"
#include "schemes/coefficient_table.h"
#include "schemes/scheme_catalogue.h"

#include <optional>
#include <string>
#include <string_view>

namespace zarvo::schemes {

// The items of the loaded-area choice ("Cpe10", "Cpe1", "A =") and of the
// blockage choice ("fi max", "fi 0", "fi 1", "fi =").
inline constexpr int kCpe10Item = 0;
inline constexpr int kCpe1Item = 1;
inline constexpr int kLoadedAreaItem = 2;
inline constexpr int kNoBlockageItem = 1;
inline constexpr int kFullBlockageItem = 2;
inline constexpr int kBlockageFieldItem = 3;

// The loaded area of an item: 10 m² or 1 m²; none for "A =" (and no item),
// whose area is the field's.
std::optional<double> itemLoadedArea(int areaItem);

// The blockage of an item other than "fi =": 0 or 1; none for the maximum.
std::optional<double> itemBlockage(int blockageItem);

struct TableChoice {
    enum class Blend { None, LoadedArea, Blockage };
    std::string file;   // the workbook, or the first of the two
    std::string second; // the other workbook of a blend
    Blend blend = Blend::None;
};

// The workbook `file` as the scheme takes it for the loaded-area item: for
// a building its cpe,1 twin, or the twin with the file made into the table
// for A m²; a canopy's as it stands.
TableChoice areaTableChoice(const Scheme& scheme, std::string_view file, int areaItem);

// The table the automatic interpolation reads: for "fi =" the blockage
// table from "fi 0" and "fi 1"; else the workbook of the Min/Max or blockage
// item, or the scheme's own, for the loaded area.
TableChoice interpolationTableChoice(const Scheme& scheme, int minMaxItem, int blockageItem,
                                     int areaItem);

// The table of a blend from its two workbooks' cells at `amount` (the area
// in m² or φ).
CoefficientTable blendTables(const TableChoice& choice, const CoefficientTable& first,
                             const CoefficientTable& second, double amount, Rounding rounding);

} // namespace zarvo::schemes
