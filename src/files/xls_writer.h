// Writing grids of texts as legacy .xls (BIFF8) workbooks.
#pragma once

#include "core/text_grid.h"

#include <cstddef>
#include <filesystem>
#include <string>

namespace zarvo::files {

// Which part of a grid goes into a sheet: grid cell (firstCol, firstRow)
// lands on sheet cell A1.
struct SheetSource {
    const TextGrid& grid;
    std::size_t firstCol = 0;
    std::size_t firstRow = 0;
};

// Writes a new workbook with one sheet, replacing `file` atomically.
// Throws FileError; on failure an existing file stays as it was.
void writeWorkbook(const std::filesystem::path& file, const SheetSource& source,
                   const std::string& sheetName = "Sheet1");

// Adds a sheet at the end of an existing workbook; everything the workbook
// held stays. A file that cannot be extended safely is left untouched and
// FileError says why.
void appendSheet(const std::filesystem::path& file, const SheetSource& source,
                 const std::string& sheetName);

} // namespace zarvo::files
