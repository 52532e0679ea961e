// Text in BIFF8: the program's UTF-8 texts as the UTF-16 code units the
// records count and store, and the two string layouts the writer uses.
#pragma once

#include "files/biff8_bytes.h"

#include <optional>
#include <string>
#include <string_view>

namespace zarvo::files::biff8 {

// Nothing when `text` is not valid UTF-8: storing a replacement character
// would change the text silently.
std::optional<std::u16string> utf16FromUtf8(std::string_view text);

// Unpaired surrogates become U+FFFD.
std::string utf8FromUtf16(std::u16string_view text);

// True when every code unit fits in one byte, so the text can be stored in
// the compressed (Latin-1) form.
bool fitsCompressed(std::u16string_view text);

// The characters alone, compressed or as UTF-16LE.
void putCharacters(Bytes& out, std::u16string_view text, bool compressed);

// ShortXLUnicodeString (8-bit count, sheet names) and XLUnicodeString
// (16-bit count, LABEL cells): count, option byte, characters.
void putShortUnicodeString(Bytes& out, std::u16string_view text);
void putUnicodeString(Bytes& out, std::u16string_view text);

// Reads a ShortXLUnicodeString at `at`; throws FormatError when it runs past
// the end of `bytes`.
std::u16string readShortUnicodeString(ByteView bytes, std::size_t at);

} // namespace zarvo::files::biff8
