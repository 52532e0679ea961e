// Text in BIFF8 records: the two string layouts the writer uses, and the
// sheet names of BOUNDSHEET records read back.
#pragma once

#include "files/biff_bytes.h"

#include <string>
#include <string_view>

namespace zarvo::files::biff8 {

// True when every code unit fits in one byte, so the text can be stored in
// the compressed (Latin-1) form.
bool fitsCompressed(std::u16string_view text);

// The characters alone, compressed or as UTF-16LE.
void putCharacters(biff::Bytes& out, std::u16string_view text, bool compressed);

// ShortXLUnicodeString (8-bit count, sheet names) and XLUnicodeString
// (16-bit count, LABEL cells): count, option byte, characters.
void putShortUnicodeString(biff::Bytes& out, std::u16string_view text);
void putUnicodeString(biff::Bytes& out, std::u16string_view text);

// Reads a ShortXLUnicodeString at `at`; throws InvalidWorkbook when it runs past
// the end of `bytes`.
std::u16string readShortUnicodeString(biff::ByteView bytes, std::size_t at);

} // namespace zarvo::files::biff8
