// Writing a compound file (the container of .xls files) that holds a single
// stream: the copy of a workbook handed to FreeXL. Written here rather than
// through libgsf, so that reading a workbook needs no library loaded beyond
// FreeXL.
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>

namespace zarvo::files::xlsread {

// Writes a new compound file to `out` (left open) whose only stream is
// `bytes`, named `streamName` (printable ASCII, at most 31 characters).
// Throws std::runtime_error on failure.
void writeCompoundFile(std::FILE* out, const std::string& streamName,
                       std::span<const std::uint8_t> bytes);

} // namespace zarvo::files::xlsread
