#include "files/biff8_strings.h"

#include <algorithm>

namespace zarvo::files::biff8 {

namespace {

constexpr std::uint8_t highByteFlag = 0x01;

// Number of continuation bytes after a UTF-8 lead byte, or -1 when the byte
// cannot start a sequence.
int continuationCount(unsigned char lead) {
    if (lead < 0x80) {
        return 0;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 1;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 2;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 3;
    }
    return -1;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace

std::optional<std::u16string> utf16FromUtf8(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int extra = continuationCount(lead);
        if (extra < 0 || text.size() - i - 1 < static_cast<std::size_t>(extra)) {
            return std::nullopt;
        }
        char32_t cp = extra == 0 ? lead : (lead & (0x3F >> extra));
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) {
                return std::nullopt;
            }
            cp = (cp << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        const bool overlong = (extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000);
        if (overlong || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
            return std::nullopt;
        }
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

std::string utf8FromUtf16(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            appendUtf8(out, 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) +
                                (static_cast<char32_t>(text[i + 1]) - 0xDC00));
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            appendUtf8(out, 0xFFFD);
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}

bool fitsCompressed(std::u16string_view text) {
    return std::all_of(text.begin(), text.end(), [](char16_t unit) { return unit < 0x100; });
}

void putCharacters(Bytes& out, std::u16string_view text, bool compressed) {
    for (const char16_t unit : text) {
        if (compressed) {
            putU8(out, static_cast<std::uint8_t>(unit));
        } else {
            putU16(out, static_cast<std::uint16_t>(unit));
        }
    }
}

void putShortUnicodeString(Bytes& out, std::u16string_view text) {
    const bool compressed = fitsCompressed(text);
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
    const ByteReader reader(bytes);
    const std::size_t count = reader.u8(at);
    const bool wide = (reader.u8(at + 1) & highByteFlag) != 0;
    std::u16string text;
    text.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        text += wide ? static_cast<char16_t>(reader.u16(at + 2 + 2 * i))
                     : static_cast<char16_t>(reader.u8(at + 2 + i));
    }
    return text;
}

} // namespace zarvo::files::biff8
