/*
 * Converts between UTF-8 and UTF-16. Decoding is done by hand so that any malformed input yields
 * no result at all, while encoding to UTF-8 goes through ICU's UnicodeString.
 */
#include "files/utf16_text.h"

#include <unicode/unistr.h>

namespace zarvo::files {

namespace {

// Number of continuation bytes after a UTF-8 lead byte, or -1 when the byte
// cannot start a sequence.
int continuationCount(unsigned char lead) {
    if (lead < 0x80) {
        return 0;
    }
    // 0xC0 and 0xC1 are refused here: they could only start two-byte overlong forms, which the
    // overlong check below does not cover.
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 1;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 2;
    }
    // Leads above 0xF4 could only give values past U+10FFFF; 0xF4 itself is bounded by the range
    // check below.
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 3;
    }
    return -1;
}

} // namespace

std::optional<std::u16string> utf16FromUtf8(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int extra = continuationCount(lead);
        // Written as a subtraction so it cannot overflow; i < size keeps size - i - 1 from
        // wrapping.
        if (extra < 0 || text.size() - i - 1 < static_cast<std::size_t>(extra)) {
            return std::nullopt;
        }
        // The lead keeps its low bits under a mask that shrinks with the sequence length: 0x1F for
        // two bytes, 0x0F for three, 0x07 for four.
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
            // Worked: U+1F600 less 0x10000 is 0xF600, giving 0xD800 + 0x3D = 0xD83D and 0xDC00 +
            // 0x200 = 0xDE00.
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
    icu::UnicodeString(text.data(), static_cast<std::int32_t>(text.size())).toUTF8String(out);
    return out;
}

} // namespace zarvo::files
