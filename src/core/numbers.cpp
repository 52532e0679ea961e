#include "core/numbers.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <locale.h>

#ifdef _WIN32
#include <algorithm>
#include <charconv>
#include <string>
#include <system_error>
#endif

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

#ifdef _WIN32
// MinGW's C library has no strtod_l. std::from_chars reads the same forms as
// strtod in the C locale (less a leading '+'), as exactly, in no locale at
// all; beyond double's range strtod's results are made here: infinity for
// an overflow, zero for an underflow. `end` is where the number ends.
double windowsDecimalValue(const std::string& text, const char*& end) {
    const char* first = text.data();
    const char* last = first + text.size();
    const bool negative = first != last && *first == '-';
    if (first != last && *first == '+') {
        ++first;
    }
    double value = 0;
    const std::from_chars_result result = std::from_chars(first, last, value);
    end = result.ptr;
    if (result.ec != std::errc::result_out_of_range) {
        return value;
    }
    // The power of ten of the first significant digit decides which way
    // the range was left.
    const std::string_view number(first, static_cast<std::size_t>(result.ptr - first));
    const std::size_t exponentAt = number.find_first_of("eE");
    const std::string_view mantissa = number.substr(0, exponentAt);
    long long power = 0;
    if (exponentAt != std::string_view::npos) {
        std::string_view exponent = number.substr(exponentAt + 1);
        const bool below = !exponent.empty() && exponent.front() == '-';
        if (!exponent.empty() && (exponent.front() == '-' || exponent.front() == '+')) {
            exponent.remove_prefix(1);
        }
        for (const char digit : exponent) {
            power = std::min(power * 10 + (digit - '0'), 1'000'000'000LL);
        }
        power = below ? -power : power;
    }
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t firstSignificant = mantissa.find_first_not_of("-0.");
    if (firstSignificant == std::string_view::npos) {
        return 0;
    }
    power += firstSignificant < point ? static_cast<long long>(point - firstSignificant) - 1
                                      : -static_cast<long long>(firstSignificant - point);
    const double magnitude = power < 0 ? 0.0 : HUGE_VAL;
    return negative ? -magnitude : magnitude;
}
#endif

} // namespace

double parseNumber(std::string_view text) {
    const std::string_view body = trimBlanks(text);
    if (!hasNumberShape(body)) {
        notANumber(text);
    }
    const std::string copy(body);
#ifdef _WIN32
    const char* end = nullptr;
    const double value = windowsDecimalValue(copy, end);
#else
    char* end = nullptr;
    // The C locale: a Bulgarian locale's decimal comma must not change what
    // a text means.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    const double value = strtod_l(copy.c_str(), &end, cLocale);
#endif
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
