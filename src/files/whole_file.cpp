#include "files/whole_file.h"

#include "core/errors.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace zarvo::files {

namespace {

std::string displayName(const std::filesystem::path& file) {
    const std::u8string name = file.u8string();
    return std::string(name.begin(), name.end());
}

std::string systemReason(int error) {
    return std::generic_category().message(error);
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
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
    // Opening does not wait for a pipe's writer; what the path is, is told
    // by the open file, so nothing can be swapped in between.
    const Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        const int error = errno;
        if (error == ENOENT) {
            throwCannotRead(file, "the file does not exist");
        }
        throwCannotRead(file, "the file cannot be opened (" + systemReason(error) + ")");
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        throwCannotRead(file, "the file cannot be opened (" + systemReason(errno) + ")");
    }
    if (S_ISDIR(info.st_mode)) {
        throwCannotRead(file, "it is a folder, not a file");
    }
    if (!S_ISREG(info.st_mode)) {
        throwCannotRead(file, "it is not a regular file");
    }
    if (info.st_size < 0 || static_cast<std::uint64_t>(info.st_size) > kMaxWorkbookFileBytes) {
        failTooLarge(file);
    }
    // Read straight into the result, sized by the file's size and a byte
    // more, so that reaching the end needs no growth; it grows should the
    // file have grown meanwhile, up to the limit.
    biff::Bytes bytes(static_cast<std::size_t>(info.st_size) + 1);
    std::size_t used = 0;
    for (;;) {
        if (used == bytes.size()) {
            if (used > kMaxWorkbookFileBytes) {
                failTooLarge(file);
            }
            bytes.resize(std::min(2 * used, kMaxWorkbookFileBytes + 1));
        }
        const ssize_t count = ::read(fd.get(), bytes.data() + used, bytes.size() - used);
        if (count == 0) {
            break;
        }
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            throwCannotRead(file, "the file cannot be read (" + systemReason(errno) + ")");
        }
        used += static_cast<std::size_t>(count);
    }
    if (used > kMaxWorkbookFileBytes) {
        failTooLarge(file);
    }
    bytes.resize(used);
    return bytes;
}

} // namespace zarvo::files
