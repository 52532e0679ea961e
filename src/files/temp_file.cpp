/*
 * Creates a file under a fresh random name in the system temporary folder, hands out its stdio
 * stream for writing, and removes the file when the TempFile is destroyed. The caller writes
 * through stream() and then calls finishWriting to learn of write failures. After that stream_ is
 * null, and the destructor only removes the path.
 */
#include "files/temp_file.h"

#include <cerrno>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

namespace zarvo::files {
namespace {

std::string randomName(std::string_view suffix) {
    // One engine per thread, seeded once from std::random_device, so concurrent callers share no
    // state.
    thread_local std::mt19937_64 engine{std::random_device{}()};
    constexpr char kDigits[] = "0123456789abcdef";
    std::uint64_t bits = engine();
    std::string name = "zarvo-";
    // Sixteen hex digits of four bits each use all 64 bits of one draw.
    for (int i = 0; i < 16; ++i, bits >>= 4) {
        name += kDigits[bits & 0xF];
    }
    return name + std::string(suffix);
}

} // namespace

TempFile::TempFile(std::string_view suffix) {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    if (error) {
        throw std::runtime_error("no temporary folder: " + error.message());
    }
    // "x": the open fails rather than reuse a file that exists.
    for (int attempt = 0; attempt < 16; ++attempt) {
        path_ = folder / randomName(suffix);
        stream_ = std::fopen(path_.string().c_str(), "wbx");
        if (stream_ != nullptr) {
            return;
        }
        if (errno != EEXIST) {
            break;
        }
    }
    throw std::runtime_error("no temporary file in " + folder.string() + ": " +
                             std::generic_category().message(errno));
}

TempFile::~TempFile() {
    if (stream_ != nullptr) {
        std::fclose(stream_);
    }
    std::error_code ignored;
    // Removal errors are ignored, as there is nothing to report them to.
    std::filesystem::remove(path_, ignored);
}

void TempFile::finishWriting() {
    const bool flushed = std::fflush(stream_) == 0 && std::ferror(stream_) == 0;
    // Closed even when the flush failed, so the stream is never left open.
    const bool closed = std::fclose(stream_) == 0;
    stream_ = nullptr;
    if (!flushed || !closed) {
        throw std::runtime_error("the temporary file " + path_.string() + " could not be written");
    }
}

} // namespace zarvo::files
