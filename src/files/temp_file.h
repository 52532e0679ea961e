// A file of the program's own in the temporary folder, removed again when
// the object goes.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string_view>

namespace zarvo::files {

class TempFile {
public:
    // Creates a new file under a name no other file has, open for writing.
    // Throws std::runtime_error saying why it could not.
    explicit TempFile(std::string_view suffix);
    ~TempFile();

    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    std::FILE* stream() const { return stream_; }
    // Flushes and closes the stream; throws std::runtime_error on failure.
    void finishWriting();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    std::FILE* stream_ = nullptr;
};

} // namespace zarvo::files
