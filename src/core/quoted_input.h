// Outside input written back in a message, in single quotes and cut short:
// a cell or an argument of thousands of characters must not turn one line
// of a message into a page.
#pragma once

#include "core/utf8.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace zarvo {

// The most characters of the input a message quotes.
inline constexpr std::size_t kQuotedInputLength = 200;

// 'text', or its first kQuotedInputLength characters and "…" inside the
// quotes. Characters are counted as UTF-8 sequences (a byte that starts
// none counts as one), so the cut never splits a character.
inline std::string quotedInput(std::string_view text) {
    std::size_t pos = 0;
    std::size_t characters = 0;
    while (pos < text.size() && characters < kQuotedInputLength) {
        const std::size_t length = utf8SequenceLength(text, pos);
        pos += length == 0 ? 1 : length;
        ++characters;
    }
    std::string quoted = "'";
    quoted += text.substr(0, pos);
    if (pos < text.size()) {
        quoted += "…";
    }
    quoted += '\'';
    return quoted;
}

} // namespace zarvo
