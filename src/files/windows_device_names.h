// The names Windows keeps for its devices: CON, PRN, AUX, NUL, COM1-COM9
// and LPT1-LPT9, in any case, with or without an extension, in any folder
// ("C:\work\nul.xls" is the null device). Such a name is never a file.
#pragma once

#include <filesystem>

namespace zarvo::files {

bool isWindowsDeviceName(const std::filesystem::path& file);

} // namespace zarvo::files
