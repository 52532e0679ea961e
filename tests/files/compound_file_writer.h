// Writing a compound file (the container of .xls files) that holds a single
// stream: the reader's tests wrap the workbook streams they build record by
// record in it, at every size where the container's tables change shape.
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
