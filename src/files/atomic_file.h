// Replacing a file all or nothing: the new content goes to a temporary file
// in the same folder, which is synced and renamed over the target only when
// complete, so a failure never leaves a half-written file behind.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace zarvo::files {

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
