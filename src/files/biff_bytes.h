// Little-endian bytes of workbook and compound files, read and written.
// Every read is checked against the end of its buffer, so a mistake in a
// caller's own length checks shows as a damaged workbook instead of a read
// out of bounds.
#pragma once

#include "files/invalid_workbook.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace zarvo::files::biff {

using Bytes = std::vector<std::uint8_t>;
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

inline std::uint64_t readU64(ByteView bytes, std::size_t at) {
    return static_cast<std::uint64_t>(readU32(bytes, at)) |
           (static_cast<std::uint64_t>(readU32(bytes, at + 4)) << 32);
}

inline double readF64(ByteView bytes, std::size_t at) {
    return std::bit_cast<double>(readU64(bytes, at));
}

inline void putU8(Bytes& out, std::uint8_t value) {
    out.push_back(value);
}

inline void putU16(Bytes& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

inline void putU32(Bytes& out, std::uint32_t value) {
    putU16(out, static_cast<std::uint16_t>(value & 0xFFFF));
    putU16(out, static_cast<std::uint16_t>(value >> 16));
}

inline void putU64(Bytes& out, std::uint64_t value) {
    putU32(out, static_cast<std::uint32_t>(value & 0xFFFFFFFFu));
    putU32(out, static_cast<std::uint32_t>(value >> 32));
}

inline void putF64(Bytes& out, double value) {
    putU64(out, std::bit_cast<std::uint64_t>(value));
}

// Overwrites bytes already written; `at` must lie inside `out`.
inline void setU16(Bytes& out, std::size_t at, std::uint16_t value) {
    out.at(at) = static_cast<std::uint8_t>(value & 0xFF);
    out.at(at + 1) = static_cast<std::uint8_t>(value >> 8);
}

inline void setU32(Bytes& out, std::size_t at, std::uint32_t value) {
    setU16(out, at, static_cast<std::uint16_t>(value & 0xFFFF));
    setU16(out, at + 2, static_cast<std::uint16_t>(value >> 16));
}

inline void setU64(Bytes& out, std::size_t at, std::uint64_t value) {
    setU32(out, at, static_cast<std::uint32_t>(value & 0xFFFFFFFFu));
    setU32(out, at + 4, static_cast<std::uint32_t>(value >> 32));
}

} // namespace zarvo::files::biff
