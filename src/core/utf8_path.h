// File names are UTF-8 texts throughout the program: the file dialogs, the
// command line and the settings give them so. A std::filesystem::path made
// straight from a std::string would take it in the C library's narrow
// encoding, which on Windows is not UTF-8 (MinGW's runtime reads it byte by
// byte, so "Записки" would name another folder): every text that names a
// file becomes a path through here. On Linux both ways give the same path.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zarvo {

inline std::filesystem::path pathFromUtf8(std::string_view text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

} // namespace zarvo
