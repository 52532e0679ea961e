/*
 * Splits a number format code into sections at the semicolons outside quotes and brackets, then
 * walks each section left to right into tokens. Quoted text, escapes, padding, currency text and
 * unknown characters become Literal tokens, merged when adjacent. Digit and punctuation characters
 * become one-character tokens, and letter runs become date parts. Bracketed parts go through
 * bracket, which yields an elapsed-time part, currency text or the section's condition.
 */
#include "files/format_code.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace zarvo::files::xlsread {
namespace {

using Kind = FormatToken::Kind;

char lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool startsWithNoCase(std::string_view text, std::string_view word) {
    if (text.size() < word.size()) {
        return false;
    }
    return std::equal(word.begin(), word.end(), text.begin(),
                      [](char a, char b) { return lower(a) == lower(b); });
}

// The length of the UTF-8 character at the start of `text` (1 for a stray
// continuation byte, so that the walk always moves on).
std::size_t characterLength(std::string_view text) {
    // text must not be empty. A lead byte below 0xC0, whether ASCII or a continuation byte, counts
    // 1; the min keeps a sequence that is cut short at the end inside the text.
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return std::min(length, text.size());
}

void addLiteral(std::vector<FormatToken>& tokens, std::string_view text) {
    if (text.empty()) {
        return;
    }
    // Because adjacent literals merge, the code "ab"\c gives one Literal, abc.
    if (!tokens.empty() && tokens.back().kind == Kind::Literal) {
        tokens.back().text += text;
    } else {
        tokens.push_back({Kind::Literal, std::string(text)});
    }
}

std::optional<FormatCondition> parseCondition(std::string_view text) {
    using Op = FormatCondition::Op;
    // The two-character operators come first, or <=5 would match < and then fail on =5.
    static constexpr std::pair<std::string_view, Op> kOps[] = {
        {"<=", Op::LessOrEqual}, {">=", Op::GreaterOrEqual}, {"<>", Op::NotEqual},
        {"<", Op::Less},         {">", Op::Greater},         {"=", Op::Equal}};
    for (const auto& [symbol, op] : kOps) {
        if (text.starts_with(symbol)) {
            const std::string_view number = text.substr(symbol.size());
            double bound = 0;
            const auto result =
                std::from_chars(number.data(), number.data() + number.size(), bound);
            // The whole rest must be the number: <=5 gives LessOrEqual 5, while < 5 or >5x gives
            // no condition.
            if (result.ec != std::errc{} || result.ptr != number.data() + number.size()) {
                return std::nullopt;
            }
            return FormatCondition{op, bound};
        }
    }
    return std::nullopt;
}

// A bracketed part: elapsed time, a condition, a currency or locale tag;
// colours and other display tags show nothing.
void bracket(std::string_view inside, FormatSection& section) {
    // [H] gives the DatePart [h] and [MM] gives [mm]; a run of any other letter falls through.
    if (!inside.empty() && std::all_of(inside.begin(), inside.end(),
                                       [&](char c) { return lower(c) == lower(inside[0]); })) {
        const char letter = lower(inside[0]);
        if (letter == 'h' || letter == 'm' || letter == 's') {
            std::string part(1, '[');
            part.append(inside.size(), letter);
            part += ']';
            section.tokens.push_back({Kind::DatePart, std::move(part)});
            return;
        }
    }
    if (inside.starts_with('$')) {
        // Takes the text between $ and the first minus: [$EUR-407] gives EUR, [$-409] gives
        // nothing, and [$USD], with no minus, gives all of USD.
        addLiteral(section.tokens, inside.substr(1, inside.find('-') - 1));
        return;
    }
    // A later condition in the section replaces an earlier one; anything else, such as a colour
    // name, is dropped.
    if (auto condition = parseCondition(inside)) {
        section.condition = condition;
    }
}

FormatSection parseSection(std::string_view code) {
    FormatSection section;
    auto& tokens = section.tokens;
    std::size_t i = 0;
    while (i < code.size()) {
        const char c = code[i];
        const std::string_view rest = code.substr(i);
        if (c == '"') {
            const std::size_t end = code.find('"', i + 1);
            const std::size_t stop = end == std::string_view::npos ? code.size() : end;
            addLiteral(tokens, code.substr(i + 1, stop - i - 1));
            // With no closing quote, the rest of the section is literal and i passes the end.
            i = stop + 1;
        } else if ((c == '\\' || c == '_' || c == '*') && i + 1 < code.size()) {
            const std::size_t length = characterLength(code.substr(i + 1));
            if (c == '\\') {
                addLiteral(tokens, code.substr(i + 1, length));
            } else if (c == '_') {
                addLiteral(tokens, " "); // room the width of the next character
            }                            // '*': a fill, which shows nothing here
            i += 1 + length;
        } else if (c == '[') {
            const std::size_t end = code.find(']', i);
            const std::size_t stop = end == std::string_view::npos ? code.size() : end;
            bracket(code.substr(i + 1, stop - i - 1), section);
            i = stop + 1;
        } else if (c == '0' || c == '#' || c == '?') {
            tokens.push_back({Kind::Digit, std::string(1, c)});
            ++i;
        } else if (c == '.' || c == ',' || c == '%' || c == '/' || c == '@') {
            const Kind kind = c == '.'   ? Kind::Point
                              : c == ',' ? Kind::Comma
                              : c == '%' ? Kind::Percent
                              : c == '/' ? Kind::Slash
                                         : Kind::Text;
            tokens.push_back({kind, std::string(1, c)});
            ++i;
        } else if ((c == 'E' || c == 'e') && i + 1 < code.size() &&
                   (code[i + 1] == '+' || code[i + 1] == '-')) {
            // Only E or e followed by a sign is an exponent; a lone E becomes a literal.
            tokens.push_back({Kind::Exponent, std::string(code.substr(i, 2))});
            i += 2;
        } else if (startsWithNoCase(rest, "General")) {
            // General matches in any case but is stored as General, while AM/PM below keeps the
            // case it was written in.
            tokens.push_back({Kind::General, "General"});
            i += 7;
        } else if (startsWithNoCase(rest, "AM/PM") || startsWithNoCase(rest, "A/P")) {
            const std::size_t length = startsWithNoCase(rest, "AM/PM") ? 5 : 3;
            tokens.push_back({Kind::AmPm, std::string(rest.substr(0, length))});
            i += length;
        } else if (std::string_view("ymdhsYMDHS").find(c) != std::string_view::npos) {
            // A run of one letter in any case joins into one lowercased part: YYyy gives yyyy, and
            // hh:mm gives hh, a literal :, then mm.
            std::size_t length = 1;
            while (i + length < code.size() && lower(code[i + length]) == lower(c)) {
                ++length;
            }
            tokens.push_back({Kind::DatePart, std::string(length, lower(c))});
            i += length;
        } else {
            const std::size_t length = characterLength(rest);
            addLiteral(tokens, rest.substr(0, length));
            i += length;
        }
    }
    return section;
}

} // namespace

bool FormatCondition::holds(double value) const {
    switch (op) {
    case Op::Less:
        return value < bound;
    case Op::LessOrEqual:
        return value <= bound;
    case Op::Greater:
        return value > bound;
    case Op::GreaterOrEqual:
        return value >= bound;
    case Op::Equal:
        return value == bound;
    case Op::NotEqual:
        return value != bound;
    }
    // Reached only for a value outside the enum; a NaN value meets NotEqual alone.
    return false;
}

bool FormatSection::has(FormatToken::Kind kind) const {
    return std::any_of(tokens.begin(), tokens.end(),
                       [&](const FormatToken& t) { return t.kind == kind; });
}

std::vector<FormatSection> parseFormatCode(std::string_view code) {
    std::vector<FormatSection> sections;
    std::size_t start = 0;
    bool quoted = false;
    bool bracketed = false;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        // Skipping the escaped character keeps \; from splitting; a backslash last in the code
        // moves i past the end.
        if (c == '\\' && !quoted && !bracketed) {
            ++i; // the escaped character is no separator
        } else if (c == '"' && !bracketed) {
            quoted = !quoted;
        } else if (!quoted && c == '[') {
            bracketed = true;
        } else if (!quoted && c == ']') {
            bracketed = false;
        } else if (!quoted && !bracketed && c == ';') {
            sections.push_back(parseSection(code.substr(start, i - start)));
            start = i + 1;
        }
    }
    // The last section runs to the end, so 0; gives a second, empty section.
    sections.push_back(parseSection(code.substr(std::min(start, code.size()))));
    // A lone section that shows nothing, from an empty code or one like [Red], becomes General;
    // the code ; gives two empty sections and no General.
    if (sections.size() == 1 && sections[0].tokens.empty() && !sections[0].condition) {
        sections[0].tokens.push_back({Kind::General, "General"});
    }
    return sections;
}

} // namespace zarvo::files::xlsread
