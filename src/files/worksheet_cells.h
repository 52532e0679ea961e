// The first worksheet's records turned into the texts the sheet shows and
// the sizes it gives its columns and rows. Every record is checked before
// it is used: cells inside the sheet's DIMENSIONS, one cell to a place,
// numbers that are numbers, a sheet no larger than the program reads.
#pragma once

#include "core/cell_sizes.h"
#include "core/text_grid.h"
#include "files/first_sheet_records.h"
#include "files/workbook_globals.h"

#include <cstddef>
#include <cstdint>

namespace zarvo::files::xlsread {

// The largest first worksheet read: 2^20 cells, far above any table of
// this program; a hostile sheet claiming 65536 x 256 cells is refused, not
// allocated.
inline constexpr std::uint64_t kMaxSheetCells = std::uint64_t{1} << 20;

// The most text the first worksheet's cells may show together: each of its
// cells may show a long shared text, and each keeps a copy of its own.
inline constexpr std::size_t kMaxSheetTextBytes = std::size_t{64} << 20;

struct Worksheet {
    TextGrid texts; // the used range, every cell as the sheet shows it
    CellSizes sizes;
};

Worksheet readWorksheet(const FirstSheetRecords& records, const WorkbookGlobals& globals);

} // namespace zarvo::files::xlsread
