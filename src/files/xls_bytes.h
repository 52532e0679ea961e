// Little-endian reading of workbook bytes. Every read is checked against the
// end of its buffer, so a mistake in a caller's own length checks shows as a
// damaged workbook instead of a read out of bounds.
#pragma once

#include "files/invalid_workbook.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

namespace zarvo::files::xlsread {

using ByteView = std::span<const std::uint8_t>;

inline void requireBytes(ByteView bytes, std::size_t at, std::size_t count) {
    if (at > bytes.size() || count > bytes.size() - at) {
        throwDamaged("a record is shorter than its content");
    }
}

inline std::uint8_t readU8(ByteView bytes, std::size_t at) {
    requireBytes(bytes, at, 1);
    return bytes[at];
}

inline std::uint16_t readU16(ByteView bytes, std::size_t at) {
    requireBytes(bytes, at, 2);
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

inline std::uint32_t readU32(ByteView bytes, std::size_t at) {
    return static_cast<std::uint32_t>(readU16(bytes, at)) |
           (static_cast<std::uint32_t>(readU16(bytes, at + 2)) << 16);
}

inline double readF64(ByteView bytes, std::size_t at) {
    const std::uint64_t low = readU32(bytes, at);
    const std::uint64_t high = readU32(bytes, at + 4);
    return std::bit_cast<double>(low | (high << 32));
}

} // namespace zarvo::files::xlsread
