// OutputFile on Windows: the new content goes to a temporary file
// in the same folder, opened by its UTF-16 name, flushed to disk and moved
// over the target with MoveFileExW, which replaces it in one step.
#include "files/atomic_file.h"

#include "core/errors.h"
#include "files/windows_device_names.h"
#include "files/windows_error.h"

#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <random>
#include <string>
#include <utility>

namespace zarvo::files {

namespace fs = std::filesystem;

namespace {

std::string displayName(const fs::path& file) {
    const std::u8string name = file.u8string();
    return std::string(name.begin(), name.end());
}

[[noreturn]] void fail(const fs::path& target, const std::string& reason) {
    throw FileError("Cannot write '" + displayName(target) + "': " + reason);
}

// The temporary file until it is moved: closed and removed on any failure.
class TemporaryFile {
public:
    TemporaryFile(const fs::path& folder, const fs::path& target) {
        std::random_device random;
        DWORD error = ERROR_FILE_EXISTS;
        for (int attempt = 0; attempt < 100 && error == ERROR_FILE_EXISTS; ++attempt) {
            path_ = folder / (".~zarvo-" + std::to_string(random()) + ".tmp");
            handle_ = CreateFileW(path_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
            error = handle_ == INVALID_HANDLE_VALUE ? GetLastError() : ERROR_SUCCESS;
        }
        if (handle_ == INVALID_HANDLE_VALUE) {
            fail(target, windowsReason(error));
        }
    }

    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    ~TemporaryFile() {
        if (handle_ != INVALID_HANDLE_VALUE) {
            CloseHandle(handle_);
        }
        if (!moved_) {
            DeleteFileW(path_.c_str());
        }
    }

    HANDLE handle() const { return handle_; }
    const fs::path& path() const { return path_; }

    // Returns ERROR_SUCCESS or the error of the failed close.
    DWORD close() {
        const BOOL closed = CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
        return closed ? ERROR_SUCCESS : GetLastError();
    }

    void markMoved() { moved_ = true; }

private:
    fs::path path_;
    HANDLE handle_ = INVALID_HANDLE_VALUE;
    bool moved_ = false;
};

DWORD writeAll(HANDLE handle, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        // WriteFile takes at most 4 GB less one byte at a time.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        if (!WriteFile(handle, bytes.data(), chunk, &written, nullptr)) {
            return GetLastError();
        }
        bytes = bytes.subspan(written);
    }
    return ERROR_SUCCESS;
}

// The kind of an existing file: FILE_TYPE_DISK for a file on disk,
// FILE_TYPE_CHAR for a device (NUL, CON), FILE_TYPE_PIPE for a pipe;
// FILE_TYPE_UNKNOWN when it cannot be opened (missing, a folder).
DWORD fileType(const fs::path& file) {
    const HANDLE handle =
        CreateFileW(file.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return FILE_TYPE_UNKNOWN;
    }
    const DWORD type = GetFileType(handle);
    CloseHandle(handle);
    return type;
}

bool isDeviceOrPipe(const fs::path& file) {
    if (isWindowsDeviceName(file)) {
        return true;
    }
    const DWORD type = fileType(file);
    return type == FILE_TYPE_CHAR || type == FILE_TYPE_PIPE;
}

} // namespace

struct OutputFile::Open {
    fs::path target;
    fs::path destination; // the target, a link followed
    std::unique_ptr<TemporaryFile> temporary;
    HANDLE device = INVALID_HANDLE_VALUE; // a device or a pipe written through

    Open() = default;
    Open(const Open&) = delete;
    Open& operator=(const Open&) = delete;
    ~Open() {
        if (device != INVALID_HANDLE_VALUE) {
            CloseHandle(device);
        }
    }
};

OutputFile::OutputFile(const fs::path& target, Devices devices) : open_(std::make_unique<Open>()) {
    Open& o = *open_;
    o.target = target;
    if (devices == Devices::WriteThrough && isDeviceOrPipe(target)) {
        // A device (NUL, CON) or a named pipe is written through as it is.
        o.device = CreateFileW(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                               nullptr, OPEN_EXISTING, 0, nullptr);
        if (o.device == INVALID_HANDLE_VALUE) {
            fail(target, windowsReason(GetLastError()));
        }
        return;
    }
    o.destination = target;
    std::error_code error;
    if (fs::is_symlink(target, error)) {
        const fs::path resolved = fs::weakly_canonical(target, error);
        if (!error) {
            o.destination = resolved;
        }
    }
    fs::path folder = o.destination.parent_path();
    if (folder.empty()) {
        folder = ".";
    }

    const DWORD attributes = GetFileAttributesW(o.destination.c_str());
    const bool replacing = attributes != INVALID_FILE_ATTRIBUTES;
    if (replacing && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        fail(target, std::strerror(EISDIR));
    }
    // Moving a file over a device or a pipe is no way to write to it.
    if (isDeviceOrPipe(o.destination)) {
        fail(target, "not a regular file");
    }
    // A read-only file is refused, as a plain open for writing would refuse
    // it; MoveFileExW would replace it.
    if (replacing && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        fail(target, std::strerror(EACCES));
    }
    o.temporary = std::make_unique<TemporaryFile>(folder, target);
}

OutputFile::~OutputFile() = default;

void OutputFile::write(std::span<const std::uint8_t> bytes) {
    const Open& o = *open_;
    const HANDLE handle = o.temporary ? o.temporary->handle() : o.device;
    if (const DWORD result = writeAll(handle, bytes); result != ERROR_SUCCESS) {
        fail(o.target, windowsReason(result));
    }
}

void OutputFile::commit() {
    Open& o = *open_;
    if (!o.temporary) {
        const HANDLE device = std::exchange(o.device, INVALID_HANDLE_VALUE);
        if (!CloseHandle(device)) {
            fail(o.target, windowsReason(GetLastError()));
        }
        return;
    }
    TemporaryFile& temporary = *o.temporary;
    if (!FlushFileBuffers(temporary.handle())) {
        fail(o.target, windowsReason(GetLastError()));
    }
    if (const DWORD result = temporary.close(); result != ERROR_SUCCESS) {
        fail(o.target, windowsReason(result));
    }
    if (!MoveFileExW(temporary.path().c_str(), o.destination.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        fail(o.target, windowsReason(GetLastError()));
    }
    temporary.markMoved();
}

bool OutputFile::writtenThrough() const {
    return !open_->temporary;
}

} // namespace zarvo::files
