// readWholeFile on Windows: the file is opened by its UTF-16 name, and only a
// file on disk is read; a device (NUL, CON) or a pipe is refused without
// waiting on it, as a non-regular file is on Linux.
#include "files/whole_file.h"

#include "core/errors.h"
#include "files/windows_device_names.h"
#include "files/windows_error.h"

#include <windows.h>

#include <algorithm>
#include <string>

namespace zarvo::files {

namespace {

std::string displayName(const std::filesystem::path& file) {
    const std::u8string name = file.u8string();
    return std::string(name.begin(), name.end());
}

class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle() {
        if (handle_ != INVALID_HANDLE_VALUE) {
            CloseHandle(handle_);
        }
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE get() const { return handle_; }

private:
    HANDLE handle_;
};

[[noreturn]] void failTooLarge(const std::filesystem::path& file) {
    throwCannotRead(file, "the file is too large for a workbook of this program (more than " +
                              std::to_string(kMaxWorkbookFileBytes >> 20) + " MB)");
}

} // namespace

void throwCannotRead(const std::filesystem::path& file, const std::string& reason) {
    throw FileError("Cannot read '" + displayName(file) + "': " + reason);
}

biff::Bytes readWholeFile(const std::filesystem::path& file) {
    // A device is not opened at all: CON would wait for the keyboard.
    if (isWindowsDeviceName(file)) {
        throwCannotRead(file, "it is not a regular file");
    }
    // FILE_FLAG_BACKUP_SEMANTICS lets a folder be opened, so that it is
    // told apart from a missing file by what it is.
    const Handle handle(CreateFileW(file.c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (handle.get() == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
            throwCannotRead(file, "the file does not exist");
        }
        throwCannotRead(file, "the file cannot be opened (" + windowsReason(error) + ")");
    }
    if (GetFileType(handle.get()) != FILE_TYPE_DISK) {
        throwCannotRead(file, "it is not a regular file");
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(handle.get(), &info)) {
        throwCannotRead(file, "the file cannot be opened (" + windowsReason(GetLastError()) + ")");
    }
    if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        throwCannotRead(file, "it is a folder, not a file");
    }
    const std::uint64_t size =
        (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    if (size > kMaxWorkbookFileBytes) {
        failTooLarge(file);
    }
    // As on Linux: sized by the file and a byte more, grown should the file
    // have grown meanwhile, up to the limit.
    biff::Bytes bytes(static_cast<std::size_t>(size) + 1);
    std::size_t used = 0;
    for (;;) {
        if (used == bytes.size()) {
            if (used > kMaxWorkbookFileBytes) {
                failTooLarge(file);
            }
            bytes.resize(std::min(2 * used, kMaxWorkbookFileBytes + 1));
        }
        DWORD count = 0;
        if (!ReadFile(handle.get(), bytes.data() + used, static_cast<DWORD>(bytes.size() - used),
                      &count, nullptr)) {
            throwCannotRead(file,
                            "the file cannot be read (" + windowsReason(GetLastError()) + ")");
        }
        if (count == 0) {
            break;
        }
        used += count;
    }
    if (used > kMaxWorkbookFileBytes) {
        failTooLarge(file);
    }
    bytes.resize(used);
    return bytes;
}

} // namespace zarvo::files
