// Where the data workbooks shipped with the program are: beside the
// executable in the build tree, under share/zarvo/data when installed.
#pragma once

#include <filesystem>

namespace zarvo {

// "data" in `executableFolder` when that folder exists, else
// "../share/zarvo/data" relative to it when that exists; when neither
// exists, the one beside the executable (the files are then reported
// missing by name when they are read).
std::filesystem::path shippedDataFolder(const std::filesystem::path& executableFolder);

// The folder of the running executable (/proc/self/exe); empty when it
// cannot be found.
std::filesystem::path executableFolder();

} // namespace zarvo
