// The record layout of an existing BIFF8 "Workbook" stream: the globals and
// the substreams after them, every record checked to lie inside the stream.
#pragma once

#include "files/biff_records.h"

#include <cstddef>
#include <string>
#include <vector>

namespace zarvo::files::biff8 {

// One BOF ... EOF substream after the globals (a worksheet, a chart sheet,
// ...), embedded BOF ... EOF pairs (charts in a sheet) included.
struct Substream {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::vector<biff::Record> records;
};

struct SheetEntry {
    std::size_t recordIndex = 0; // of its BOUNDSHEET among the globals
    std::uint32_t position = 0;  // of its BOF in the stream
    std::u16string name;
};

struct WorkbookLayout {
    std::vector<biff::Record> globals; // BOF ... EOF
    std::vector<Substream> substreams;
    std::vector<SheetEntry> sheets; // in BOUNDSHEET order
    // End of the last substream; only zero bytes (padding) may follow.
    std::size_t end = 0;

    std::size_t globalsEnd() const { return globals.back().end(); }
};

// Throws InvalidWorkbook for anything but a plain BIFF8 workbook stream: another
// BIFF version, an encrypted workbook, records running past the end, data
// outside the substreams, a sheet position that is not a substream's start.
WorkbookLayout parseWorkbookLayout(biff::ByteView stream);

} // namespace zarvo::files::biff8
