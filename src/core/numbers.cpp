#include "core/numbers.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace zarvo {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

[[noreturn]] void notANumber(std::string_view text) {
    throw ConversionError("'" + std::string(text) + "' is not a valid floating point value");
}

[[noreturn]] void notAnInteger(std::string_view text) {
    throw ConversionError("'" + std::string(text) + "' is not a valid integer value");
}

// Checks the shape first, so that strtod never sees a form the program does
// not accept (hex floats, "nan", "infinity", a locale's comma).
bool hasNumberShape(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        ++i;
    }
    std::size_t digits = 0;
    while (i < s.size() && isDigit(s[i])) {
        ++i;
        ++digits;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0) {
        return false;
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            ++i;
        }
        std::size_t expDigits = 0;
        while (i < s.size() && isDigit(s[i])) {
            ++i;
            ++expDigits;
        }
        if (expDigits == 0) {
            return false;
        }
    }
    return i == s.size();
}

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

double parseNumber(std::string_view text) {
    const std::string_view body = trimBlanks(text);
    if (!hasNumberShape(body)) {
        notANumber(text);
    }
    const std::string copy(body);
    char* end = nullptr;
    // The C locale: a Bulgarian locale's decimal comma must not change what
    // a text means.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    const double value = strtod_l(copy.c_str(), &end, cLocale);
    if (end != copy.c_str() + copy.size() || std::isinf(value)) {
        notANumber(text);
    }
    // Underflow to zero or to a denormal is a number all the same.
    return value;
}

int parseInteger(std::string_view text) {
    std::string_view s = text;
    while (!s.empty() && isBlank(s.front())) {
        s.remove_prefix(1);
    }
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) {
        notAnInteger(text);
    }
    long long value = 0;
    for (char c : s) {
        if (!isDigit(c)) {
            notAnInteger(text);
        }
        value = value * 10 + (c - '0');
        if (value > static_cast<long long>(INT_MAX) + 1) {
            notAnInteger(text);
        }
    }
    if (negative) {
        value = -value;
    }
    if (value > INT_MAX || value < INT_MIN) {
        notAnInteger(text);
    }
    return static_cast<int>(value);
}

double toDouble(Ext value) {
    if (std::isnan(value)) {
        throw MathError(std::string(kInvalidOperation));
    }
    const double result = static_cast<double>(value);
    if (std::isinf(result) && !std::isinf(value)) {
        throw MathError(std::string(kOverflow));
    }
    return result;
}

Ext divide(Ext a, Ext b) {
    if (b == 0) {
        throw MathError(std::string(a == 0 ? kInvalidOperation : kDivisionByZero));
    }
    const Ext result = a / b;
    if (std::isinf(result) && !std::isinf(a)) {
        throw MathError(std::string(kOverflow));
    }
    return result;
}

Ext squareRoot(double x) {
    if (std::isnan(x) || x < 0) {
        throw MathError(std::string(kInvalidOperation));
    }
    return std::sqrt(static_cast<Ext>(x));
}

Ext naturalLog(double x) {
    if (std::isnan(x) || x < 0) {
        throw MathError(std::string(kInvalidOperation));
    }
    if (x == 0) {
        throw MathError(std::string(kDivisionByZero));
    }
    return std::log(static_cast<Ext>(x));
}

namespace {

Ext powerOfTen(int decimals) {
    // The usual cases from a table: powl costs more than the rest together.
    static constexpr Ext kPowers[] = {1.0L, 10.0L, 100.0L, 1000.0L, 10000.0L, 100000.0L, 1e6L};
    return decimals >= 0 && decimals <= 6 ? kPowers[decimals]
                                          : std::pow(10.0L, static_cast<Ext>(decimals));
}

// scaled is the value already multiplied by 10^decimals.
double roundScaled(Ext scaled, Ext scale) {
    if (std::isnan(scaled) || std::isinf(scaled)) {
        throw MathError(std::string(kInvalidOperation));
    }
    // 1/10^n is correctly rounded, so 0.01 is the extended value nearest 0.01.
    const Ext unscale = 1.0L / scale;
    // nearbyint rounds halves to even in the default rounding mode.
    const Ext whole = std::nearbyint(scaled);
    return toDouble(whole * unscale);
}

} // namespace

double roundTo(Ext value, int decimals) {
    if (std::isnan(value) || std::isinf(value)) {
        throw MathError(std::string(kInvalidOperation));
    }
    const Ext scale = powerOfTen(decimals);
    return roundScaled(value * scale, scale);
}

double roundQuotientTo(Ext dividend, Ext divisor, int decimals) {
    const Ext scale = powerOfTen(decimals);
    return roundScaled(divide(dividend * scale, divisor), scale);
}

} // namespace zarvo
