// Checks, record by record, the stream FreeXL is about to read (the globals
// and the first worksheet, see first_sheet_copy.h), against what FreeXL 1.0.6
// assumes without checking: strings inside their records, a DIMENSIONS
// record before and around every cell, no two cells in one place, numbers
// that are numbers, and no more work than a moment's. Anything else is
// refused with InvalidWorkbook before FreeXL sees it.
//
// It also learns what FreeXL does not report: where the cells holding a
// value end (the used range, formula cells included), and which cells are
// booleans or error values.
#pragma once

#include "files/xls_bytes.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zarvo::files::xlsread {

// The largest first worksheet read: FreeXL allocates 16 bytes per cell of
// the sheet's DIMENSIONS, and the grid one text per cell of the used range,
// so a hostile sheet claiming 65536 x 256 cells is refused, not allocated.
// 2^20 cells (16 MB inside FreeXL) is far above any table of this program.
inline constexpr std::uint64_t kMaxSheetCells = std::uint64_t{1} << 20;

// A cell whose text the reader sets itself: FreeXL reports a boolean as the
// number 0 or 1 and an error value (#DIV/0!, ...) as 1.
struct FixedCellText {
    std::uint16_t col = 0;
    std::uint16_t row = 0;
    std::string text;
};

struct FirstSheetFacts {
    std::size_t usedCols = 0;
    std::size_t usedRows = 0;
    // Over the used range, row by row: the cells FreeXL must give a value
    // for (texts, numbers, booleans; not formulas). The reader holds FreeXL
    // to it, so a cell FreeXL lost or made up cannot pass unnoticed.
    std::vector<bool> freexlValues;
    std::vector<FixedCellText> fixedTexts;
};

FirstSheetFacts checkFreeXlInput(ByteView stream);

} // namespace zarvo::files::xlsread
