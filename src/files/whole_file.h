// Reading a whole workbook file into memory, for reading a sheet and for
// adding one alike.
#pragma once

#include "files/biff_bytes.h"

#include <cstddef>
#include <filesystem>
#include <string>

namespace zarvo::files {

// Far above any workbook of this program; it bounds what is held in memory.
inline constexpr std::size_t kMaxWorkbookFileBytes = std::size_t{16} << 20;

// The file's bytes. Only a regular file is read: a pipe or a device could
// block or never end, so they are refused without waiting on them. Throws
// FileError ("Cannot read '<file>': <reason>") when the file does not
// exist, is not a regular file, cannot be opened or read, or holds more
// than kMaxWorkbookFileBytes.
biff::Bytes readWholeFile(const std::filesystem::path& file);

// Throws FileError("Cannot read '<file>': <reason>").
[[noreturn]] void throwCannotRead(const std::filesystem::path& file, const std::string& reason);

} // namespace zarvo::files
