// Reading the CSV sources of the data workbooks into grids of texts.
#pragma once

#include "core/text_grid.h"

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace zarvo::datagen {

// A CSV text that cannot be read; the message names the line and the fault.
class CsvError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Comma-separated fields, one record a line (LF or CRLF). A field in double
// quotes may hold commas, line breaks and doubled quotes (""). The text must
// be UTF-8; a leading byte order mark is skipped. Row r, field c of the text
// becomes grid cell (c, r); the grid is as wide as the longest record, and a
// line break at the very end starts no new record.
TextGrid parseCsv(std::string_view text);

// The whole file through parseCsv; the message of a CsvError names the file.
TextGrid readCsvFile(const std::filesystem::path& file);

} // namespace zarvo::datagen
