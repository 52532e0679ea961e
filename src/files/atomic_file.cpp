#include "files/atomic_file.h"

#include "core/errors.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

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

} // namespace

void writeFileAtomically(const fs::path& target, std::span<const std::uint8_t> bytes) {
    fs::path destination = target;
    std::error_code error;
    if (fs::is_symlink(target, error)) {
        const fs::path resolved = fs::weakly_canonical(target, error);
        if (!error) {
            destination = resolved;
        }
    }
    fs::path folder = destination.parent_path();
    if (folder.empty()) {
        folder = ".";
    }

    struct stat old {};
    const bool replacing = ::stat(destination.c_str(), &old) == 0;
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
    if (replacing && ::faccessat(AT_FDCWD, destination.c_str(), W_OK, AT_EACCESS) != 0) {
        fail(target, errno);
    }

    TemporaryFile temporary(folder, target);
    if (replacing && ::fchmod(temporary.fd(), old.st_mode & 07777) != 0) {
        fail(target, errno);
    }
    if (const int result = writeAll(temporary.fd(), bytes); result != 0) {
        fail(target, result);
    }
    if (::fsync(temporary.fd()) != 0) {
        fail(target, errno);
    }
    if (const int result = temporary.close(); result != 0) {
        fail(target, result);
    }
    if (::rename(temporary.path().c_str(), destination.c_str()) != 0) {
        fail(target, errno);
    }
    temporary.markRenamed();
    syncFolder(folder);
}

void writeOutputFile(const fs::path& target, std::span<const std::uint8_t> bytes) {
    struct stat status {};
    if (::stat(target.c_str(), &status) != 0 ||
        !(S_ISFIFO(status.st_mode) || S_ISCHR(status.st_mode))) {
        writeFileAtomically(target, bytes);
        return;
    }
    // O_TRUNC is meaningless for both and not wanted for a device.
    const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        fail(target, errno);
    }
    const int written = writeAll(fd, bytes);
    const int closed = ::close(fd) == 0 ? 0 : errno;
    if (written != 0) {
        fail(target, written);
    }
    if (closed != 0) {
        fail(target, closed);
    }
}

} // namespace zarvo::files
