// The records of a workbook stream the reader looks at: the workbook
// globals and the first worksheet's own records, each with the CONTINUE
// records that carry on its content.
#pragma once

#include "files/biff_bytes.h"
#include "files/biff_text.h"

#include <cstdint>
#include <vector>

namespace zarvo::files::xlsread {

struct SheetRecord {
    std::uint16_t type = 0;
    biff::ByteView body;
    std::vector<biff::ByteView> continues;

    // The body read on into its CONTINUE records.
    ContinuedBytes bytes() const;
};

struct FirstSheetRecords {
    bool biff8 = true;                  // Excel 97 and later; false for Excel 5 and 95
    std::vector<SheetRecord> globals;   // between the opening BOF and its EOF
    std::vector<SheetRecord> worksheet; // between the sheet's BOF and EOF
};

// Walks the whole record chain of `stream` (every record inside the stream,
// the globals first, then one substream per sheet the globals list, each
// where its entry says) and keeps the globals and the first worksheet's own
// records (charts and objects embedded in it left out).
// Throws InvalidWorkbook: damaged, password-protected, no worksheet.
FirstSheetRecords firstSheetRecords(biff::ByteView stream);

} // namespace zarvo::files::xlsread
