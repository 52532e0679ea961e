// The writes of a whole content at once, on top of OutputFile, for every
// platform.
#include "files/atomic_file.h"

namespace zarvo::files {

void writeFileAtomically(const std::filesystem::path& target, std::span<const std::uint8_t> bytes) {
    OutputFile file(target, OutputFile::Devices::Refuse);
    file.write(bytes);
    file.commit();
}

void writeOutputFile(const std::filesystem::path& target, std::span<const std::uint8_t> bytes) {
    OutputFile file(target, OutputFile::Devices::WriteThrough);
    file.write(bytes);
    file.commit();
}

} // namespace zarvo::files
