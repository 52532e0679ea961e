/*
 * Tells whether a path's file name is a reserved Windows device name: the part before the first
 * dot, without trailing spaces and in upper case, is compared with the fixed names.
 */
#include "files/windows_device_names.h"

#include <array>
#include <cwctype>
#include <string>
#include <string_view>

namespace zarvo::files {

bool isWindowsDeviceName(const std::filesystem::path& file) {
    std::wstring name = file.filename().native();
    // The part before the first dot, with trailing spaces dropped, decides.
    if (const std::size_t dot = name.find(L'.'); dot != std::wstring::npos) {
        name.resize(dot);
    }
    while (!name.empty() && name.back() == L' ') {
        name.pop_back();
    }
    for (wchar_t& c : name) {
        c = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
    }
    constexpr std::array<std::wstring_view, 4> kPlain{L"CON", L"PRN", L"AUX", L"NUL"};
    for (const std::wstring_view device : kPlain) {
        if (name == device) {
            return true;
        }
    }
    // COM and LPT count only with a single digit 1 to 9 after them, so "com3.txt" gives "COM3", a
    // device, while "COM10" and "LPT0" are not.
    return name.size() == 4 && (name.starts_with(L"COM") || name.starts_with(L"LPT")) &&
           name[3] >= L'1' && name[3] <= L'9';
}

} // namespace zarvo::files
