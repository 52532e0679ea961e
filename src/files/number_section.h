// One numeric section of a number format as the spreadsheet shows it: fixed
// and optional digits, the decimal point, thousands separators, scaling by
// thousands and percent, scientific notation and fractions, with the
// literal texts around them. Digits come from ICU (formatDigits), rounding
// half away from zero after the 15 significant digits a spreadsheet keeps.
#pragma once

#include "files/digit_format.h"
#include "files/format_code.h"

#include <string>
#include <string_view>

namespace zarvo::files::xlsread {

struct SectionText {
    std::string text;
    bool allZero = true; // every digit shown is 0: a negative value shows no sign
};

class NumberSection {
public:
    explicit NumberSection(const FormatSection& section);
    ~NumberSection();
    NumberSection(const NumberSection&) = delete;
    NumberSection& operator=(const NumberSection&) = delete;

    // `value` is not negative: the caller decides on the sign.
    SectionText format(double value) const;

private:
    void parseFraction(const std::vector<FormatToken>& tokens, std::size_t slash);
    void parseDecimal(const std::vector<FormatToken>& tokens);
    std::string digits(std::string_view decimal) const;
    std::string scientific(double value) const;
    SectionText decimal(double value) const;
    SectionText fraction(double value) const;

    std::vector<FormatToken> prefix_;   // tokens before the first digit
    std::vector<FormatToken> integer_;  // digits and literals up to the point or exponent
    std::vector<FormatToken> decimals_; // digits after the point
    std::vector<FormatToken> suffix_;   // tokens after the last digit
    bool point_ = false;
    bool grouping_ = false;
    double scale_ = 1; // percent signs and trailing commas
    bool exponent_ = false;
    std::string exponentMark_;
    std::size_t exponentDigits_ = 1;
    int exponentStep_ = 1; // the exponent is a multiple of it
    // Fractions: the integer part (may be empty), numerator, denominator
    // digits or a fixed denominator, and the literal between whole and part.
    bool isFraction_ = false;
    std::vector<FormatToken> between_;
    std::vector<FormatToken> numerator_;
    std::vector<FormatToken> denominator_;
    long long fixedDenominator_ = 0;
    DigitLayout layout_;
};

} // namespace zarvo::files::xlsread
