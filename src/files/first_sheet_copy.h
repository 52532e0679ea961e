// The part of a workbook stream that FreeXL is given: the workbook globals
// and the first worksheet, nothing else.
#pragma once

#include "files/xls_bytes.h"

#include <cstdint>
#include <vector>

namespace zarvo::files::xlsread {

// Walks the whole record chain of `stream` (every record inside the stream,
// the globals first, then one substream per sheet the globals list) and
// returns a new stream of the globals, with the other sheets' entries left
// out, followed by the first worksheet's own records (charts and objects
// embedded in it left out). Other sheets are never handed to FreeXL, so
// nothing in them can trouble it.
// Throws InvalidWorkbook: damaged, password-protected, no worksheet.
std::vector<std::uint8_t> copyGlobalsAndFirstWorksheet(ByteView stream);

} // namespace zarvo::files::xlsread
