// Filling the frame comparison window's table (FrameWindowModel::comparisonTable)
// from the main window's frame table: the "Max" run (cpi = -0.3) on the
// left, the "Min" run (cpi = +0.2) on the right, the spacing between them.
#pragma once

#include "core/text_grid.h"

#include <cstddef>
#include <optional>

namespace zarvo::frame {

// Rows 2 to 11 of the comparison table receive rows 1 to 10 of the frame
// table.
inline constexpr std::size_t kFirstComparisonRow = 2;

struct ComparisonColumns {
    std::size_t pressure;
    std::size_t lineLoad;
    std::optional<std::size_t> spacing; // written by "Max" runs only
};

// The target columns for the item of the internal pressure choice: "Max" (0) columns 1, 2
// and 3, "Min" (1) columns 4 and 5; nothing for no item.
std::optional<ComparisonColumns> comparisonColumns(int cpiItem);

// Copies the texts of all ten zone rows, as they stand, into the columns of
// the cpi item; the other columns keep the earlier run.
void fillComparisonTable(const TextGrid& frameTable, int cpiItem, TextGrid& comparison);

} // namespace zarvo::frame
