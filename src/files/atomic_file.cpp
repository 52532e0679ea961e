#include "files/atomic_file.h"

#include "core/errors.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace zarvo::files {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void fail(const fs::path& target, int error) {
    throw FileError("Cannot write '" + target.string() + "': " + std::strerror(error));
}

// The temporary file until it is renamed: closed and removed on any failure.
class TemporaryFile {
public:
    TemporaryFile(const fs::path& folder, const fs::path& target) {
        std::random_device random;
        for (int attempt = 0; attempt < 100; ++attempt) {
            path_ = folder / (".~zarvo-" + std::to_string(random()) + ".tmp");
            // 0666 lets the umask (and a default ACL) decide, as for any new file.
            fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ >= 0 || errno != EEXIST) {
                break;
            }
        }
        if (fd_ < 0) {
            fail(target, errno);
        }
    }

    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    ~TemporaryFile() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        if (!renamed_) {
            ::unlink(path_.c_str());
        }
    }

    int fd() const { return fd_; }
    const fs::path& path() const { return path_; }

    // Returns 0 or the errno of the failed close.
    int close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

    void markRenamed() { renamed_ = true; }

private:
    fs::path path_;
    int fd_ = -1;
    bool renamed_ = false;
};

int writeAll(int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return 0;
}

// The rename itself is made durable by syncing the folder; a folder that
// cannot be opened or synced (some file systems) does not undo the write.
void syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// A named pipe or a character device (a terminal, /dev/null).
bool isPipeOrDevice(const fs::path& target) {
    struct stat status {};
    return ::stat(target.c_str(), &status) == 0 &&
           (S_ISFIFO(status.st_mode) || S_ISCHR(status.st_mode));
}

} // namespace

struct OutputFile::Open {
    fs::path target;
    fs::path destination; // the target, a link followed
    fs::path folder;
    std::unique_ptr<TemporaryFile> temporary;
    int deviceFd = -1; // a pipe or a device written through

    Open() = default;
    Open(const Open&) = delete;
    Open& operator=(const Open&) = delete;
    ~Open() {
        if (deviceFd >= 0) {
            ::close(deviceFd);
        }
    }
};

OutputFile::OutputFile(const fs::path& target, Devices devices) : open_(std::make_unique<Open>()) {
    Open& o = *open_;
    o.target = target;
    if (devices == Devices::WriteThrough && isPipeOrDevice(target)) {
        // O_TRUNC is meaningless for both and not wanted for a device.
        o.deviceFd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
        if (o.deviceFd < 0) {
            fail(target, errno);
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
    o.folder = o.destination.parent_path();
    if (o.folder.empty()) {
        o.folder = ".";
    }

    struct stat old {};
    const bool replacing = ::stat(o.destination.c_str(), &old) == 0;
    if (replacing && S_ISDIR(old.st_mode)) {
        fail(target, EISDIR);
    }
    // Renaming over a pipe or a device node would put a regular file in its
    // place.
    if (replacing && !S_ISREG(old.st_mode)) {
        throw FileError("Cannot write '" + target.string() + "': not a regular file");
    }
    // The rename needs only the folder to be writable; a file its owner made
    // read-only is refused here, as a plain open for writing would refuse it.
    if (replacing && ::faccessat(AT_FDCWD, o.destination.c_str(), W_OK, AT_EACCESS) != 0) {
        fail(target, errno);
    }

    o.temporary = std::make_unique<TemporaryFile>(o.folder, target);
    if (replacing && ::fchmod(o.temporary->fd(), old.st_mode & 07777) != 0) {
        fail(target, errno);
    }
}

OutputFile::~OutputFile() = default;

void OutputFile::write(std::span<const std::uint8_t> bytes) {
    const Open& o = *open_;
    const int fd = o.temporary ? o.temporary->fd() : o.deviceFd;
    if (const int result = writeAll(fd, bytes); result != 0) {
        fail(o.target, result);
    }
}

void OutputFile::commit() {
    Open& o = *open_;
    if (!o.temporary) {
        const int fd = std::exchange(o.deviceFd, -1);
        if (::close(fd) != 0) {
            fail(o.target, errno);
        }
        return;
    }
    TemporaryFile& temporary = *o.temporary;
    if (::fsync(temporary.fd()) != 0) {
        fail(o.target, errno);
    }
    if (const int result = temporary.close(); result != 0) {
        fail(o.target, result);
    }
    if (::rename(temporary.path().c_str(), o.destination.c_str()) != 0) {
        fail(o.target, errno);
    }
    temporary.markRenamed();
    syncFolder(o.folder);
}

bool OutputFile::writtenThrough() const {
    return !open_->temporary;
}

} // namespace zarvo::files
