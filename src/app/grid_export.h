// Exporting a grid as a new one-sheet .xls workbook the way the windows'
// "save to excel" commands do: the writer itself asks before it replaces a
// file.
#pragma once

#include "core/prompts.h"
#include "files/xls_writer.h"

#include <filesystem>

namespace zarvo {

// Whether `file` may be written: true when it is not there, else the
// answer to "File <file> already exists / Ok to overwrite ?". A file whose
// presence cannot be told (a folder that cannot be searched) is not asked
// about: the write then reports the reason.
bool mayReplace(Prompts& prompts, const std::filesystem::path& file);

// Writes `source` as a new workbook at `file`. When the file exists, asks
// "File <file> already exists / Ok to overwrite ?" first; No leaves the file
// as it was. Returns whether the file was written. A failing write is a
// FileError, and then an existing file stays as it was.
bool exportGridAskingToOverwrite(Prompts& prompts, const std::filesystem::path& file,
                                 const files::SheetSource& source);

} // namespace zarvo
