// The program's UTF-8 texts and the UTF-16 of workbooks and compound files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zarvo::files {

// Nothing when `text` is not valid UTF-8: storing a replacement character
// would change the text silently.
std::optional<std::u16string> utf16FromUtf8(std::string_view text);

// A lone surrogate becomes U+FFFD.
std::string utf8FromUtf16(std::u16string_view text);

} // namespace zarvo::files
