/*
 * Writes BIFF8 strings in their compressed one-byte form or in UTF-16LE, and reads back the short
 * form used by BOUNDSHEET names.
 */
#include "files/biff8_strings.h"

#include <algorithm>

namespace zarvo::files::biff8 {

using namespace biff;

namespace {

constexpr std::uint8_t highByteFlag = 0x01;

} // namespace

bool fitsCompressed(std::u16string_view text) {
    return std::all_of(text.begin(), text.end(), [](char16_t unit) { return unit < 0x100; });
}

void putCharacters(Bytes& out, std::u16string_view text, bool compressed) {
    for (const char16_t unit : text) {
        if (compressed) {
            // Only the low byte is kept, so callers should pass compressed as true only after
            // fitsCompressed.
            putU8(out, static_cast<std::uint8_t>(unit));
        } else {
            putU16(out, static_cast<std::uint16_t>(unit));
        }
    }
}

void putShortUnicodeString(Bytes& out, std::u16string_view text) {
    const bool compressed = fitsCompressed(text);
    // The count is one byte, so this layout suits texts of at most 255 code units, while
    // putUnicodeString uses a 16-bit count.
    putU8(out, static_cast<std::uint8_t>(text.size()));
    putU8(out, compressed ? 0 : highByteFlag);
    putCharacters(out, text, compressed);
}

void putUnicodeString(Bytes& out, std::u16string_view text) {
    const bool compressed = fitsCompressed(text);
    putU16(out, static_cast<std::uint16_t>(text.size()));
    putU8(out, compressed ? 0 : highByteFlag);
    putCharacters(out, text, compressed);
}

std::u16string readShortUnicodeString(ByteView bytes, std::size_t at) {
    const std::size_t count = readU8(bytes, at);
    const bool wide = (readU8(bytes, at + 1) & highByteFlag) != 0;
    std::u16string text;
    text.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Characters start two bytes after at, one byte each, or two when the option byte's low
        // bit is set. Every read is bounds-checked by requireBytes.
        text += wide ? static_cast<char16_t>(readU16(bytes, at + 2 + 2 * i))
                     : static_cast<char16_t>(readU8(bytes, at + 2 + i));
    }
    return text;
}

} // namespace zarvo::files::biff8
