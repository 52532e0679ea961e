// executableFolder() on Windows: the folder of the running .exe, from its
// UTF-16 module name.
#include "app/shipped_data_folder.h"

#include <windows.h>

#include <string>

namespace zarvo {

std::filesystem::path executableFolder() {
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0) {
            return {};
        }
        if (length < name.size()) {
            name.resize(length);
            return std::filesystem::path(name).parent_path();
        }
        // Truncated: a longer name than the buffer.
        name.resize(name.size() * 2);
    }
}

} // namespace zarvo
