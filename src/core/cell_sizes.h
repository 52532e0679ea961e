// The column widths and row heights a worksheet sets for the cells of a
// grid loaded from it, in the sheet's own units: a width in 1/256 of the
// width of the digit 0 (padding included), a height in twips (1/20 point).
// A size the file leaves to the program is empty.
#pragma once

#include <optional>
#include <vector>

namespace zarvo {

struct CellSizes {
    std::vector<std::optional<int>> columnWidths;
    std::vector<std::optional<int>> rowHeights;

    bool operator==(const CellSizes&) const = default;
};

} // namespace zarvo
