/*
 * Turns a Windows error code into a reason text: codes the switch knows are mapped to an errno
 * value and worded by strerror, and any other code is worded by the system category's message.
 */
#include "files/windows_error.h"

#include <windows.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace zarvo::files {

namespace {

int posixError(unsigned long error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    // A sharing or lock violation is worded as a denied access.
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
        return EACCES;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_DIRECTORY:
        return ENOTDIR;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
        return EINVAL;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    default:
        // Zero means no errno value matches, and windowsReason then falls back to the Windows
        // text.
        return 0;
    }
}

} // namespace

std::string windowsReason(unsigned long error) {
    if (const int posix = posixError(error); posix != 0) {
        return std::strerror(posix);
    }
    return std::system_category().message(static_cast<int>(error));
}

} // namespace zarvo::files
