// Reading the first worksheet of a legacy .xls workbook into a grid of texts.
#pragma once

#include "core/text_grid.h"

#include <filesystem>

namespace zarvo::files {

// The first worksheet as the sheet shows it: the grid takes the used range
// (as many rows as the last used row, as many columns as the last used
// column); sheet cell (row r, column c), counted from 1, goes to grid column
// c - 1, row r - 1; texts as they stand (UTF-8), numbers as numberText(),
// empty cells as the empty text. Number formats are not applied: a date
// reads 'YYYY-MM-DD' and a number shown as 0.1900 reads "0.19". Boolean
// cells, as Excel stores them, read TRUE or FALSE; formula cells and error
// values read as the empty text (FreeXL keeps no formula results).
//
// Throws FileError naming the file and the reason.
TextGrid readFirstSheet(const std::filesystem::path& file);

// Loads into `target`, which is left exactly as it was when reading fails.
void loadFirstSheet(const std::filesystem::path& file, TextGrid& target);

} // namespace zarvo::files
