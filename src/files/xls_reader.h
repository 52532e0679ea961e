// Reading the first worksheet of a legacy .xls workbook into a grid of texts.
#pragma once

#include "core/cell_sizes.h"
#include "core/text_grid.h"

#include <filesystem>

namespace zarvo::files {

struct LoadedSheet {
    TextGrid texts;
    CellSizes sizes; // one entry per column and per row of `texts`
};

// The first worksheet as the sheet shows it: the grid takes the used range
// (as many rows as the last used row, as many columns as the last used
// column); sheet cell (row r, column c), counted from 1, goes to grid column
// c - 1, row r - 1, as the text the sheet displays for it: its number format
// applied (General as numberText(), "." as the decimal point), dates as
// their format shows them, formulas as their last computed result, TRUE and
// FALSE for booleans, "#DIV/0!" and the like for errors. Texts are UTF-8.
// The sizes are the widths and heights the sheet sets for those columns
// and rows.
//
// Throws FileError naming the file and the reason.
LoadedSheet readFirstWorksheet(const std::filesystem::path& file);

// The texts alone.
TextGrid readFirstSheet(const std::filesystem::path& file);

// Loads into `target`, which is left exactly as it was when reading fails.
void loadFirstSheet(const std::filesystem::path& file, TextGrid& target);

} // namespace zarvo::files
