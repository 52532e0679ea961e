// A spreadsheet number format code ("0.00", "#,##0_);(#,##0)",
// "yyyy-mm-dd", "[>3]\"big\";\"small\"") split into its sections and each
// section into tokens: what a format shows, with the colours, fills and
// locale tags that only change how it looks on screen left out.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo::files::xlsread {

struct FormatToken {
    enum class Kind {
        Literal,  // text shown as it stands: quoted, escaped, padding, currency
        Digit,    // 0, # or ?
        Point,    // the decimal point
        Comma,    // a thousands separator, or a scaling by 1000 after the digits
        Percent,  // % : shown, and the value taken times 100
        Exponent, // E+ E- e+ e-
        Slash,    // / of a fraction
        Text,     // @ : the cell's text
        General,  // the word General
        DatePart, // y, m, d, h, s, with their repeats; a bracketed [h], [mm], [ss]
        AmPm,     // AM/PM, am/pm, A/P, a/p
    };
    Kind kind;
    std::string text; // the literal; the digit character; the date part's letters
};

// A condition such as [>100] or [<=0] choosing a section by the value.
struct FormatCondition {
    enum class Op { Less, LessOrEqual, Greater, GreaterOrEqual, Equal, NotEqual };
    Op op;
    double bound;

    bool holds(double value) const;
};

struct FormatSection {
    std::vector<FormatToken> tokens;
    std::optional<FormatCondition> condition;

    bool has(FormatToken::Kind kind) const;
    bool isDate() const { return has(FormatToken::Kind::DatePart); }
};

// Splits `code` at the semicolons outside quotes and brackets; an empty code
// gives one section holding General.
std::vector<FormatSection> parseFormatCode(std::string_view code);

} // namespace zarvo::files::xlsread
