// Writing an OLE2 compound file (the container of every .xls file) from the
// entries held in memory: every storage and stream with the class id, state
// bits and times of its directory entry.
#pragma once

#include "files/biff_bytes.h"
#include "files/compound_file.h"

namespace zarvo::files {

// The compound file (version 3, 512-byte sectors) holding `root` and
// everything below it; the root's own name is always "Root Entry". Throws
// std::runtime_error for an entry it cannot hold: a name longer than 31
// UTF-16 units or not valid UTF-8, a file past the format's size.
biff::Bytes writeCompoundFile(const CompoundEntry& root);

} // namespace zarvo::files
