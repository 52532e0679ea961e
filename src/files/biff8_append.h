// Adding a worksheet at the end of an existing BIFF8 "Workbook" stream while
// every record already there stays as it was, apart from the stream
// positions that move.
#pragma once

#include "files/biff_bytes.h"
#include "files/xls_writer.h"

#include <string>

namespace zarvo::files::biff8 {

struct ExtendedWorkbook {
    biff::Bytes stream;
    std::u16string sheetName; // as added: made unique in the workbook
};

// Inserts one BOUNDSHEET after the last one and appends the sheet's substream
// after the last substream; moves BOUNDSHEET positions, EXTSST buckets and
// INDEX entries along; counts the new sheet in the self-reference SUPBOOK and
// in TABID. Texts go into LABEL cells. Throws InvalidWorkbook when the stream
// cannot be extended safely, ContentError when the grid cannot be stored.
ExtendedWorkbook appendSheetToStream(biff::ByteView stream, const SheetSource& source,
                                     const std::u16string& sheetName);

} // namespace zarvo::files::biff8
