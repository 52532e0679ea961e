// The layouts a data workbook's CSV source must follow before it becomes an
// .xls file, and the check that finds every cell breaking them.
#pragma once

#include "core/text_grid.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo::datagen {

enum class SourceLayout {
    // Row 1 a title, row 2 headings, then one row per pitch: a label, the
    // pitch in whole degrees and five coefficients; the last row the source
    // of the values in column A only.
    CoefficientTable,
    // Two heading rows, then rows of numbers only.
    ValueTable,
};

// "coefficients" or "values"; nothing for any other name.
std::optional<SourceLayout> layoutNamed(std::string_view name);

// The sheet name of a cell: column letters and row number ("C5").
std::string cellName(std::size_t col, std::size_t row);

// Every fault of `grid` against `layout`, one message each, naming the cell.
// The writer stores a text as a number cell only when it is exactly the text
// numberText() gives for its value, so a value written "0.0" or "+0.7" would
// silently land in the workbook as text: such cells are faults here.
std::vector<std::string> layoutFaults(const TextGrid& grid, SourceLayout layout);

} // namespace zarvo::datagen
