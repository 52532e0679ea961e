// Replacing a file all or nothing: the new content goes to a temporary file
// in the same folder, which is synced and renamed over the target only when
// complete, so a failure never leaves a half-written file behind.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

namespace zarvo::files {

// A file written piece by piece as its content comes, and put in place
// whole: the pieces go to the temporary file, which commit() renames over
// the target. Destroyed without commit() (a failure, an exception on the
// way), it removes the temporary file and an existing target stays as it
// was. The checks and the replacement are writeFileAtomically's, or
// writeOutputFile's with Devices::WriteThrough. Each call throws FileError
// as they do.
class OutputFile {
public:
    enum class Devices {
        Refuse,       // only a regular file is written
        WriteThrough, // a named pipe or a character device is written as it is
    };

    OutputFile(const std::filesystem::path& target, Devices devices);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    void write(std::span<const std::uint8_t> bytes);
    void commit();
    // Written through (a pipe, a device): what write() gives is seen at once.
    bool writtenThrough() const;

private:
    struct Open;
    std::unique_ptr<Open> open_;
};

// Writes `bytes` as the whole content of `target`. A new file gets the
// usual permissions (0666 less the umask), a replaced file keeps its mode;
// a symbolic link stays a link and its target is replaced. Only a regular
// file is replaced: a pipe, a device, a socket or a folder is refused, as is
// an existing file the user may not write (read-only). Throws FileError
// ("Cannot write '<target>': <reason>"); then the temporary file is gone and
// an existing target is as it was.
void writeFileAtomically(const std::filesystem::path& target, std::span<const std::uint8_t> bytes);

// The command line's way: a named pipe or a character device (a terminal,
// /dev/null) is written through, opened as it is, without a temporary file
// or a rename; anything else as writeFileAtomically writes it.
void writeOutputFile(const std::filesystem::path& target, std::span<const std::uint8_t> bytes);

} // namespace zarvo::files
