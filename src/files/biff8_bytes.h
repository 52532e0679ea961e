// Little-endian byte building and bounds-checked reading for BIFF8 records.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace zarvo::files::biff8 {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// A workbook whose bytes do not hold what they claim; the text says what is
// wrong, without the file name.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The program's content cannot be stored as asked (a table too large, a text
// too long or not valid UTF-8); the text names the cell.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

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

inline void putF64(Bytes& out, double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    putU32(out, static_cast<std::uint32_t>(bits & 0xFFFFFFFFu));
    putU32(out, static_cast<std::uint32_t>(bits >> 32));
}

inline void setU16(Bytes& out, std::size_t at, std::uint16_t value) {
    out.at(at) = static_cast<std::uint8_t>(value & 0xFF);
    out.at(at + 1) = static_cast<std::uint8_t>(value >> 8);
}

inline void setU32(Bytes& out, std::size_t at, std::uint32_t value) {
    setU16(out, at, static_cast<std::uint16_t>(value & 0xFFFF));
    setU16(out, at + 2, static_cast<std::uint16_t>(value >> 16));
}

// Reads values at given offsets of a view; any read past its end throws
// FormatError, so a short record can never be read out of bounds.
class ByteReader {
public:
    explicit ByteReader(ByteView bytes) : bytes_(bytes) {}

    std::size_t size() const { return bytes_.size(); }

    std::uint8_t u8(std::size_t at) const {
        require(at, 1);
        return bytes_[at];
    }

    std::uint16_t u16(std::size_t at) const {
        require(at, 2);
        return static_cast<std::uint16_t>(bytes_[at] | (bytes_[at + 1] << 8));
    }

    std::uint32_t u32(std::size_t at) const {
        require(at, 4);
        return static_cast<std::uint32_t>(u16(at)) |
               (static_cast<std::uint32_t>(u16(at + 2)) << 16);
    }

    ByteView view(std::size_t at, std::size_t count) const {
        require(at, count);
        return bytes_.subspan(at, count);
    }

private:
    void require(std::size_t at, std::size_t count) const {
        if (at > bytes_.size() || count > bytes_.size() - at) {
            throw FormatError("a record is shorter than its content requires");
        }
    }

    ByteView bytes_;
};

} // namespace zarvo::files::biff8
