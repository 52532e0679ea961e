// A date or time section of a number format ("yyyy-mm-dd", "d-mmm-yy",
// "h:mm AM/PM", "[h]:mm:ss", "mm:ss.0") applied to a spreadsheet's day
// number, in either of the two date systems of a workbook.
#pragma once

#include "files/format_code.h"

#include <optional>
#include <string>

namespace zarvo::files::xlsread {

enum class DateSystem {
    From1900, // day 0 is 1899-12-30, as the spreadsheet counts
    From1904, // day 0 is 1904-01-01 (workbooks from the Macintosh)
};

// Nothing for a day number too far from today's era for a calendar date.
std::optional<std::string> formatDate(const FormatSection& section, double value,
                                      DateSystem system);

} // namespace zarvo::files::xlsread
