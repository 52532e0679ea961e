// Finding the workbook stream inside an OLE2 compound file (the container of
// every .xls file), read from memory with every sector, chain and directory
// link checked.
#pragma once

#include "files/xls_bytes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zarvo::files::xlsread {

struct WorkbookStream {
    std::string name; // "Workbook" (Excel 97 and later) or "Book" (Excel 5 and 95)
    std::vector<std::uint8_t> bytes;
};

// Throws InvalidWorkbook when the bytes are not a compound file, the file is
// damaged, or it holds no workbook stream (another Office document).
WorkbookStream readWorkbookStream(ByteView file);

// Throws InvalidWorkbook unless every directory entry and every stream of
// the compound file lies inside the file and is reached once: a file must
// pass this before the container library reads it.
void checkCompoundFile(ByteView file);

} // namespace zarvo::files::xlsread
