#include "app/shipped_data_folder.h"

#include <system_error>

namespace zarvo {

std::filesystem::path shippedDataFolder(const std::filesystem::path& executableFolder) {
    std::filesystem::path beside = executableFolder / "data";
    std::filesystem::path installed =
        (executableFolder / ".." / "share" / "zarvo" / "data").lexically_normal();
    std::error_code error;
    if (std::filesystem::is_directory(beside, error)) {
        return beside;
    }
    if (std::filesystem::is_directory(installed, error)) {
        return installed;
    }
    return beside;
}

// The Windows one reads the module's name (executable_folder_windows.cpp).
#ifndef _WIN32
std::filesystem::path executableFolder() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return {};
    }
    return executable.parent_path();
}
#endif

} // namespace zarvo
