// Reading an OLE2 compound file from memory with every sector, chain and
// directory link checked: the workbook stream alone, or every entry.
#pragma once

#include "files/biff_bytes.h"
#include "files/compound_file.h"

#include <string>

namespace zarvo::files {

struct WorkbookStream {
    std::string name; // "Workbook" (Excel 97 and later) or "Book" (Excel 5 and 95)
    biff::Bytes bytes;
};

// Throws biff::InvalidWorkbook when the bytes are not a compound file, the
// file is damaged, or it holds no workbook stream (another Office document).
WorkbookStream readWorkbookStream(biff::ByteView file);

// The root storage with everything below it. Throws biff::InvalidWorkbook
// unless every entry reachable from the root lies inside the directory and
// is reached once, no two children of one storage share a name, and every
// stream lies inside the file.
CompoundEntry readCompoundFile(biff::ByteView file);

} // namespace zarvo::files
