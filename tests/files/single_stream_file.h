// A compound file (the container of .xls files) that holds a single
// stream: the reader's tests wrap the workbook streams they build record by
// record in it. Written by the program's own compound file writer; the
// stream names are held to what the tests need (printable ASCII).
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>

namespace zarvo::files::readertest {

// Writes a new compound file to `out` (left open) whose only stream is
// `bytes`, named `streamName` (printable ASCII without spaces, at most 31
// characters). Throws std::runtime_error on failure.
void writeSingleStreamFile(std::FILE* out, const std::string& streamName,
                           std::span<const std::uint8_t> bytes);

} // namespace zarvo::files::readertest
