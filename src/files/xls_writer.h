// Writing grids of texts as legacy .xls (BIFF8) workbooks.
#pragma once

#include "core/text_grid.h"

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>

namespace zarvo::files {

// Which part of a grid goes into a sheet: grid cell (firstCol, firstRow)
// lands on sheet cell A1.
struct SheetSource {
    const TextGrid& grid;
    std::size_t firstCol = 0;
    std::size_t firstRow = 0;
};

// Texts that are number texts (isCanonicalNumberText) are stored as number
// cells, other texts as Unicode string cells, empty texts not at all, so
// every cell reads back as the same text. Sheet names lose the characters
// []:*?/\ (each becomes '_') and are cut to 31 characters.

// Writes a new workbook with one sheet, replacing `file` atomically.
// Returns the sheet name used. Throws FileError; on failure an existing
// file stays as it was.
std::string writeWorkbook(const std::filesystem::path& file, const SheetSource& source,
                          const std::string& sheetName = "Sheet1");

// A sheet of a workbook written at once.
struct NamedSheet {
    SheetSource source;
    std::string name;
};

// Writes a new workbook with these sheets in this order, replacing `file`
// atomically: all of them or nothing. Throws FileError.
void writeWorkbook(const std::filesystem::path& file, std::span<const NamedSheet> sheets);

// Adds a sheet at the end of an existing workbook; everything the workbook
// held stays. The name is made unique in the workbook ("Sheet1" taken gives
// "Sheet2", "Max" taken gives "Max (2)"); returns the name used. Texts of
// more than 255 characters cannot go into an added sheet. A file that
// cannot be extended safely is left untouched and FileError says why.
std::string appendSheet(const std::filesystem::path& file, const SheetSource& source,
                        const std::string& sheetName);

} // namespace zarvo::files
