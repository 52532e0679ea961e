// The shared string table of a new workbook: the SST record with as many
// CONTINUE records as its strings need, and the EXTSST index over it.
#pragma once

#include "files/biff_bytes.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zarvo::files::biff8 {

// Appends SST (+ CONTINUE) and EXTSST to `stream`, whose current end is where
// the SST record lands in the workbook stream (EXTSST holds absolute
// positions). `totalRefs` is the number of LABELSST cells that use the table.
void appendSharedStrings(biff::Bytes& stream, const std::vector<std::u16string>& strings,
                         std::uint32_t totalRefs);

} // namespace zarvo::files::biff8
