#include "files/number_section.h"

#include "core/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

namespace zarvo::files::xlsread {
namespace {

using Kind = FormatToken::Kind;

// The value with the 15 significant digits a spreadsheet keeps, as a
// decimal text ICU reads exactly.
std::string fifteenDigits(double value) {
    char buffer[32];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14).ptr;
    return std::string(buffer, end);
}

std::size_t countDigits(const std::vector<FormatToken>& tokens, char digit = 0) {
    return static_cast<std::size_t>(std::count_if(tokens.begin(), tokens.end(), [&](const auto& t) {
        return t.kind == Kind::Digit && (digit == 0 || t.text[0] == digit);
    }));
}

std::string literals(const std::vector<FormatToken>& tokens) {
    std::string out;
    for (const auto& t : tokens) {
        out += t.text;
    }
    return out;
}

bool allZeroDigits(std::string_view text) {
    return std::none_of(text.begin(), text.end(), [](char c) { return c >= '1' && c <= '9'; });
}

// Digits right-aligned into their placeholders: a missing digit shows as
// 0, a space or nothing; the leftmost placeholder takes any digits left.
// Built from the right, backwards, in one pass.
std::string fillFromRight(const std::vector<FormatToken>& slots, std::string_view digits) {
    std::string reversed;
    std::size_t left = digits.size();
    const std::size_t placeholders = countDigits(slots);
    std::size_t seen = 0;
    for (auto it = slots.rbegin(); it != slots.rend(); ++it) {
        if (it->kind != Kind::Digit) {
            reversed.append(it->text.rbegin(), it->text.rend());
            continue;
        }
        ++seen;
        if (seen == placeholders && left > 0) {
            reversed.append(std::make_reverse_iterator(digits.begin() + static_cast<long>(left)),
                            digits.rend());
            left = 0;
        } else if (left > 0) {
            reversed += digits[--left];
        } else if (it->text[0] != '#') {
            reversed += it->text[0] == '0' ? '0' : ' ';
        }
    }
    return std::string(reversed.rbegin(), reversed.rend());
}

// The best fraction of `value` (0 to 1) with a denominator up to `most`:
// the continued fraction's convergents, the last one cut at `most`.
std::pair<long long, long long> nearestFraction(double value, long long most) {
    long long p0 = 0, q0 = 1, p1 = 1, q1 = 0;
    double rest = value;
    for (int step = 0; step < 64; ++step) {
        const double whole = std::floor(rest);
        if (whole > 1e12) {
            break;
        }
        const auto a = static_cast<long long>(whole);
        const long long p2 = a * p1 + p0;
        const long long q2 = a * q1 + q0;
        if (q2 > most) {
            const long long k = (most - q0) / q1;
            const long long ps = k * p1 + p0;
            const long long qs = k * q1 + q0;
            if (std::abs(value - static_cast<double>(ps) / static_cast<double>(qs)) <
                std::abs(value - static_cast<double>(p1) / static_cast<double>(q1))) {
                return {ps, qs};
            }
            break;
        }
        p0 = p1;
        q0 = q1;
        p1 = p2;
        q1 = q2;
        if (rest == whole) {
            break;
        }
        rest = 1 / (rest - whole);
    }
    return {p1, q1};
}

// The numerator or denominator in its placeholders: right-aligned for the
// numerator, left-aligned for the denominator; blanked when `blank`.
std::string fractionPart(const std::vector<FormatToken>& slots, long long number, bool rightAlign,
                         bool blank) {
    std::string digits = blank ? "" : std::to_string(number);
    const std::size_t width = countDigits(slots);
    if (blank) {
        return std::string(width, ' ');
    }
    if (digits.size() >= width) {
        return digits;
    }
    std::string padding;
    for (std::size_t i = 0; i < width - digits.size(); ++i) {
        const char slot = slots[rightAlign ? i : digits.size() + i].text[0];
        padding += slot == '0' ? '0' : slot == '?' ? ' ' : '\0';
    }
    std::erase(padding, '\0');
    return rightAlign ? padding + digits : digits + padding;
}

} // namespace

NumberSection::NumberSection(const FormatSection& section) {
    const auto& tokens = section.tokens;
    const auto slash = std::find_if(tokens.begin(), tokens.end(),
                                    [](const FormatToken& t) { return t.kind == Kind::Slash; });
    const auto firstDigit = std::find_if(
        tokens.begin(), tokens.end(), [](const FormatToken& t) { return t.kind == Kind::Digit; });
    isFraction_ = slash != tokens.end() && firstDigit < slash;
    if (isFraction_) {
        parseFraction(tokens, static_cast<std::size_t>(slash - tokens.begin()));
    } else {
        parseDecimal(tokens);
    }
}

// "# ??/??", "?/?", "0 ?/8": the whole part (optional), a literal between,
// the numerator right before the slash, then the denominator's digits or a
// fixed denominator.
void NumberSection::parseFraction(const std::vector<FormatToken>& tokens, std::size_t slash) {
    std::size_t numeratorStart = slash;
    while (numeratorStart > 0 && tokens[numeratorStart - 1].kind == Kind::Digit) {
        --numeratorStart;
    }
    numerator_.assign(tokens.begin() + static_cast<long>(numeratorStart),
                      tokens.begin() + static_cast<long>(slash));
    std::size_t wholeEnd = numeratorStart;
    while (wholeEnd > 0 && tokens[wholeEnd - 1].kind != Kind::Digit) {
        --wholeEnd;
    }
    std::size_t wholeStart = wholeEnd;
    while (wholeStart > 0 && tokens[wholeStart - 1].kind == Kind::Digit) {
        --wholeStart;
    }
    for (std::size_t i = 0; i < numeratorStart; ++i) {
        const FormatToken literal{Kind::Literal, tokens[i].text};
        if (i < wholeStart || wholeEnd == 0) {
            prefix_.push_back(literal);
        } else if (i < wholeEnd) {
            integer_.push_back(tokens[i]);
        } else {
            between_.push_back(literal);
        }
    }
    std::size_t i = slash + 1;
    std::string fixed;
    for (; i < tokens.size(); ++i) {
        const FormatToken& t = tokens[i];
        if (t.kind == Kind::Digit && fixed.empty()) {
            denominator_.push_back(t);
            continue;
        }
        if (!denominator_.empty() || (t.kind != Kind::Literal && t.text != "0")) {
            break;
        }
        // A fixed denominator is written as plain digits: "# ?/8".
        const auto end =
            std::find_if(t.text.begin(), t.text.end(), [](char c) { return c < '0' || c > '9'; });
        fixed.append(t.text.begin(), end);
        if (end != t.text.end()) {
            suffix_.push_back({Kind::Literal, std::string(end, t.text.end())});
            ++i;
            break;
        }
    }
    for (; i < tokens.size(); ++i) {
        suffix_.push_back({Kind::Literal, tokens[i].text});
    }
    if (!fixed.empty()) {
        fixedDenominator_ = std::max(1LL, std::stoll(fixed.substr(0, 9)));
        denominator_.assign(fixed.size(), {Kind::Digit, "?"});
    }
}

// Prefix, integer digits (with literals among them), the point, decimals,
// exponent, suffix; commas between integer digits group, commas after the
// last digit scale by 1000 each.
void NumberSection::parseDecimal(const std::vector<FormatToken>& tokens) {
    const auto isDigit = [](const FormatToken& t) { return t.kind == Kind::Digit; };
    const auto first = static_cast<std::size_t>(
        std::find_if(tokens.begin(), tokens.end(), isDigit) - tokens.begin());
    const auto last = static_cast<std::size_t>(
        tokens.rend() - std::find_if(tokens.rbegin(), tokens.rend(), isDigit) - 1);
    enum class Part { Integer, Decimals, Exponent } part = Part::Integer;
    std::size_t exponentDigits = 0;
    bool percent = false;
    bool scaling = true; // commas right after the last digit
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const FormatToken& t = tokens[i];
        percent = percent || t.kind == Kind::Percent;
        const std::string text = t.kind == Kind::Percent ? "%" : t.text;
        const bool nextIsDigit = i + 1 <= last && tokens[i + 1].kind == Kind::Digit;
        if (i < first) {
            prefix_.push_back({Kind::Literal, text});
        } else if (i > last) {
            if (t.kind == Kind::Comma && scaling) {
                scale_ /= 1000;
            } else if (t.kind == Kind::Point && i == last + 1 && part == Part::Integer) {
                point_ = true;
            } else {
                scaling = false;
                suffix_.push_back({Kind::Literal, text});
            }
        } else if (t.kind == Kind::Point && part == Part::Integer) {
            point_ = true;
            part = Part::Decimals;
        } else if (t.kind == Kind::Exponent) {
            exponent_ = true;
            exponentMark_ = t.text;
            part = Part::Exponent;
        } else if (part == Part::Exponent) {
            exponentDigits += t.kind == Kind::Digit ? 1 : 0;
        } else if (t.kind == Kind::Comma) {
            if (part == Part::Integer && nextIsDigit) {
                grouping_ = true;
            } else if (!nextIsDigit) {
                scale_ /= 1000;
            }
        } else {
            (part == Part::Integer ? integer_ : decimals_).push_back({t.kind, text});
        }
    }
    if (percent) {
        scale_ *= 100;
    }
    const auto minInt = static_cast<std::int32_t>(countDigits(integer_, '0'));
    const auto maxInt = static_cast<std::int32_t>(countDigits(integer_));
    std::int32_t minFrac = 0;
    std::int32_t digit = 0;
    for (const auto& slot : decimals_) {
        if (slot.kind == Kind::Digit) {
            ++digit;
            if (slot.text == "0") {
                minFrac = digit;
            }
        }
    }
    layout_.minIntegerDigits = std::max(minInt, 1);
    layout_.maxFractionDigits = static_cast<std::int32_t>(countDigits(decimals_));
    layout_.minFractionDigits = minFrac;
    layout_.grouping = grouping_ && !exponent_;
    exponentDigits_ = std::clamp<std::size_t>(exponentDigits, 1, 9);
    exponentStep_ = exponent_ ? std::clamp(maxInt, 1, 9) : 1;
}

NumberSection::~NumberSection() = default;

SectionText NumberSection::format(double value) const {
    // Percent signs can carry the largest values past what a double holds;
    // such a value shows as General, without the format's literals, which
    // would put a percent sign after a value not multiplied by 100.
    if (!isFraction_ && !std::isfinite(value * scale_)) {
        return {numberText(value), false};
    }
    SectionText shown = isFraction_ ? fraction(value) : decimal(value * scale_);
    shown.text = literals(prefix_) + shown.text + literals(suffix_);
    return shown;
}

std::string NumberSection::digits(std::string_view decimal) const {
    return formatDigits(layout_, decimal);
}

// The exponent is a multiple of the integer placeholders' count ("##0.0E+0"
// shows 12345 as 12.3E+3), chosen so that the rounded mantissa keeps that
// many integer digits at most; the mantissa is the value's own decimal text
// with its point moved, so nothing is lost on the way.
std::string NumberSection::scientific(double value) const {
    std::string decimal = fifteenDigits(value);
    const std::size_t e = decimal.find('e');
    const int valueExponent = value == 0 ? 0 : std::stoi(decimal.substr(e + 1));
    const auto stepDown = [&](int exponent) {
        return exponent >= 0 ? exponent / exponentStep_ * exponentStep_
                             : -((-exponent + exponentStep_ - 1) / exponentStep_) * exponentStep_;
    };
    int exponent = stepDown(valueExponent);
    std::string mantissa =
        digits(decimal.substr(0, e) + "e" + std::to_string(valueExponent - exponent));
    const std::size_t wholeDigits =
        mantissa.find('.') == std::string::npos ? mantissa.size() : mantissa.find('.');
    if (value != 0 && wholeDigits > static_cast<std::size_t>(exponentStep_) &&
        wholeDigits > countDigits(integer_, '0')) {
        // Rounding carried into one more digit (9.99 shown as 10.0E+0).
        exponent += exponentStep_;
        mantissa = digits(decimal.substr(0, e) + "e" + std::to_string(valueExponent - exponent));
    }
    std::string shownExponent = std::to_string(std::abs(exponent));
    if (shownExponent.size() < exponentDigits_) {
        shownExponent.insert(0, exponentDigits_ - shownExponent.size(), '0');
    }
    const char sign = exponent < 0 ? '-' : exponentMark_[1] == '+' ? '+' : '\0';
    return mantissa + exponentMark_[0] + (sign != '\0' ? std::string(1, sign) : "") + shownExponent;
}

SectionText NumberSection::decimal(double value) const {
    std::string number = exponent_ ? scientific(value) : digits(fifteenDigits(value));
    const std::size_t e = exponent_ ? number.find(exponentMark_[0]) : std::string::npos;
    std::string exponentText = e == std::string::npos ? "" : number.substr(e);
    if (e != std::string::npos) {
        number.resize(e);
    }
    const std::size_t point = number.find('.');
    std::string whole = number.substr(0, point);
    std::string decimals = point == std::string::npos ? "" : number.substr(point + 1);

    SectionText out;
    out.allZero = allZeroDigits(whole) && allZeroDigits(decimals);
    if (whole == "0" && countDigits(integer_, '0') == 0) {
        whole.clear();
    }
    out.text = fillFromRight(integer_, whole);
    if (point_) {
        out.text += '.';
    }
    std::size_t shownDecimals = 0;
    for (const auto& slot : decimals_) {
        if (slot.kind != Kind::Digit) {
            out.text += slot.text;
        } else if (shownDecimals < decimals.size()) {
            out.text += decimals[shownDecimals++];
        } else if (slot.text == "?") {
            out.text += ' ';
        }
    }
    out.text += exponentText;
    return out;
}

SectionText NumberSection::fraction(double value) const {
    const bool hasWhole = !integer_.empty();
    // No fraction of a size that only a whole number could show.
    constexpr double kLargestPart = 1e12;
    if (!hasWhole && value >= kLargestPart) {
        return {numberText(value), false};
    }
    double whole = hasWhole ? std::floor(value) : 0;
    const double part = value - whole;
    long long numerator = 0;
    long long denominator = 1;
    if (fixedDenominator_ > 0) {
        denominator = fixedDenominator_;
        numerator = std::llround(part * static_cast<double>(denominator));
    } else {
        const std::size_t places = std::min<std::size_t>(countDigits(denominator_), 9);
        long long most = 1;
        for (std::size_t i = 0; i < places; ++i) {
            most *= 10;
        }
        std::tie(numerator, denominator) = nearestFraction(part, std::max(most - 1, 1LL));
    }
    if (hasWhole && numerator == denominator) {
        whole += 1;
        numerator = 0;
    }
    const bool blank = hasWhole && numerator == 0;
    SectionText out;
    out.allZero = whole == 0 && numerator == 0;
    std::string wholeText;
    if (hasWhole) {
        // Every digit of the largest double (309) fits.
        char buffer[std::numeric_limits<double>::max_exponent10 + 2];
        const auto end =
            std::to_chars(buffer, buffer + sizeof buffer, whole, std::chars_format::fixed, 0).ptr;
        wholeText.assign(buffer, end);
        if (wholeText == "0" && !blank && countDigits(integer_, '0') == 0) {
            wholeText.clear();
        }
    }
    out.text =
        fillFromRight(integer_, wholeText) + literals(between_) +
        fractionPart(numerator_, numerator, true, blank) + (blank ? " " : "/") +
        (blank && fixedDenominator_ > 0 ? ""
                                        : fractionPart(denominator_, denominator, false, blank));
    return out;
}

} // namespace zarvo::files::xlsread
