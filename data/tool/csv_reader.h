// Reading the CSV sources of the data workbooks into grids of texts.
#pragma once

#include "core/text_grid.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo::datagen {

// A CSV text that cannot be read; the message names the line and the fault.
class CsvError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Fields between `separator`s, one record a line (LF or CRLF). A field in
// double quotes may hold separators, line breaks and doubled quotes (""). The
// text must be UTF-8; a leading byte order mark is skipped. Each record has
// the fields its line holds; a line break at the very end starts no new
// record. A text that goes on a longer one (read a piece at a time) names
// its first line `firstLine` in its messages and keeps a byte order mark.
std::vector<std::vector<std::string>> parseCsvRecords(std::string_view text, char separator = ',',
                                                      std::size_t firstLine = 1);

// The comma-separated records of `text` as a grid: field c of record r
// becomes cell (c, r); the grid is as wide as the longest record.
TextGrid parseCsv(std::string_view text);

// The whole file through parseCsv; the message of a CsvError names the file.
TextGrid readCsvFile(const std::filesystem::path& file);

} // namespace zarvo::datagen
