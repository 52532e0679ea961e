#include "fuzz_support.h"

#include "core/errors.h"
#include "core/utf8.h"
#include "files/whole_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>

#ifdef _WIN32
#include <fstream>
#include <process.h>
#include <stdlib.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace zarvo::fuzz {

namespace {

[[noreturn]] void fail(std::string_view what, std::string_view why) {
    std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(what.size()), what.data(),
                 static_cast<int>(why.size()), why.data());
    std::abort();
}

[[noreturn]] void failOn(const std::filesystem::path& file, std::string_view doing) {
    fail(doing, file.string() + ": " + std::strerror(errno));
}

// Shared memory is a file system in memory on Linux; elsewhere, or when it
// cannot be written, the usual temporary folder serves.
// On Windows (the replay under wine) the temporary folder alone.
std::filesystem::path baseFolder() {
#ifndef _WIN32
    constexpr const char* memory = "/dev/shm";
    if (::access(memory, W_OK | X_OK) == 0) {
        return memory;
    }
#endif
    return std::filesystem::temp_directory_path();
}

struct Folder {
#ifdef _WIN32
    Folder() : path(baseFolder() / ("zarvo-fuzz-" + std::to_string(::_getpid()))) {
        std::filesystem::create_directories(path);
        ::_wputenv_s(L"TMP", path.c_str());
        ::_wputenv_s(L"TEMP", path.c_str());
    }
#else
    Folder() : path(baseFolder() / ("zarvo-fuzz-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path);
        ::setenv("TMPDIR", path.c_str(), 1);
    }
#endif
    ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

} // namespace

const std::filesystem::path& workFolder() {
    static const Folder folder;
    return folder.path;
}

std::filesystem::path writeInput(std::string_view name, const std::uint8_t* data,
                                 std::size_t size) {
    std::filesystem::path file = workFolder() / std::filesystem::path(std::string(name));
#ifdef _WIN32
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    out.close();
    if (!out) {
        failOn(file, "writeInput");
    }
    return file;
#else
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        failOn(file, "writeInput");
    }
    for (std::size_t done = 0; done < size;) {
        const ssize_t written = ::write(fd, data + done, size - done);
        if (written < 0 && errno != EINTR) {
            failOn(file, "writeInput");
        }
        done += written > 0 ? static_cast<std::size_t>(written) : 0;
    }
    if (::close(fd) != 0) {
        failOn(file, "writeInput");
    }
    return file;
#endif
}

std::vector<std::uint8_t> fileContents(const std::filesystem::path& file) {
    try {
        return files::readWholeFile(file);
    } catch (const FileError& e) {
        fail("fileContents", e.what());
    }
}

void runExpectingUserErrorsOnly(std::string_view what, const std::function<void()>& handler) {
    try {
        handler();
    } catch (const UserError& e) {
        checkUtf8(what, e.what());
    } catch (const std::bad_alloc&) {
        fail(what, "out of memory");
    } catch (const std::exception& e) {
        fail(what, std::string("not one of the program's messages: ") + e.what());
    }
}

void checkUtf8(std::string_view what, std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = utf8SequenceLength(text, pos);
        if (length == 0) {
            fail(what, "a text that is not UTF-8");
        }
        pos += length;
    }
}

} // namespace zarvo::fuzz
