/*
 * Checks the stream name, has the program's own compound file writer build a container whose root
 * storage holds only that stream, and writes the whole image to `out` in one call. Any failure
 * becomes std::runtime_error, and `out` stays open for the caller.
 */
#include "single_stream_file.h"

#include "files/compound_file_writer.h"

#include <algorithm>
#include <stdexcept>

namespace zarvo::files::readertest {

void writeSingleStreamFile(std::FILE* out, const std::string& streamName,
                           std::span<const std::uint8_t> bytes) {
    // Accepted names are 1 to 31 characters, each from '!' to '~', so a space or any non-ASCII
    // byte is refused.
    if (streamName.empty() || streamName.size() > 31 ||
        !std::all_of(streamName.begin(), streamName.end(),
                     [](char c) { return c > 0x20 && c < 0x7F; })) {
        throw std::runtime_error("the compound file could not be written (stream name)");
    }
    const biff::Bytes file = writeCompoundFile(CompoundEntry::storage(
        "", {CompoundEntry::stream(streamName, biff::Bytes(bytes.begin(), bytes.end()))}));
    if (std::fwrite(file.data(), 1, file.size(), out) != file.size() || std::fflush(out) != 0) {
        throw std::runtime_error("the compound file could not be written (output)");
    }
}

} // namespace zarvo::files::readertest
