// The "Workbook" stream of a new BIFF8 workbook with one worksheet.
#pragma once

#include "files/biff_bytes.h"
#include "files/xls_writer.h"

#include <string_view>

namespace zarvo::files::biff8 {

// Globals (BOF, CODEPAGE, WINDOW1, FONT, XF, STYLE, BOUNDSHEET, SST, EXTSST,
// EOF) followed by the sheet. `sheetName` must already be a valid sheet
// name. Throws ContentError.
biff::Bytes buildWorkbookStream(const SheetSource& source, std::u16string_view sheetName);

} // namespace zarvo::files::biff8
