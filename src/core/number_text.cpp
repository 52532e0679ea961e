#include "core/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace zarvo {

namespace {

constexpr int kShortDecimals = 6;
constexpr double kShortScale = 1e6;

// Nearly every number the program shows has a few decimals. A value that is
// the double nearest to a decimal D of at most six decimals, with 1e-4 <= |D|
// < 1e9, is written from D's digits: it lies within half a unit of its last
// bit of D, far closer than half a unit of the 15th significant digit, so
// the general format (rounding to 15 digits, fixed form in that range)
// writes D itself. False for any other value, which takes the general path.
bool shortDecimalText(double value, std::string& text) {
    const double size = std::fabs(value);
    if (!(size >= 1e-4 && size < 1e9)) {
        return false;
    }
    const double scaled = std::nearbyint(size * kShortScale);
    if (scaled / kShortScale != size) {
        return false;
    }
    auto digits = static_cast<std::uint64_t>(scaled);
    char buffer[24];
    char* const end = buffer + sizeof buffer;
    char* p = end;
    bool fraction = false; // trailing zeros of the fraction are left out
    for (int place = 0; place < kShortDecimals; ++place) {
        const auto digit = static_cast<char>('0' + digits % 10);
        digits /= 10;
        if (fraction || digit != '0') {
            *--p = digit;
            fraction = true;
        }
    }
    if (fraction) {
        *--p = '.';
    }
    do {
        *--p = static_cast<char>('0' + digits % 10);
        digits /= 10;
    } while (digits != 0);
    if (value < 0) {
        *--p = '-';
    }
    text.assign(p, end);
    return true;
}

} // namespace

std::string numberText(double value) {
    if (std::isnan(value)) {
        return "NAN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-INF" : "INF";
    }
    if (value == 0.0) {
        return "0";
    }
    if (std::string text; shortDecimalText(value, text)) {
        return text;
    }
    // to_chars, unlike printf, ignores the locale: the point stays a point.
    char buffer[40];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    std::string text(buffer, result.ptr);

    // "%g" writes "1e-05"; the program shows exponents as "1E-5".
    const auto e = text.find('e');
    if (e == std::string::npos) {
        return text;
    }
    std::string mantissa = text.substr(0, e);
    const int exponent = std::atoi(text.c_str() + e + 1);
    return mantissa + "E" + std::to_string(exponent);
}

bool isCanonicalNumberText(std::string_view text) {
    // Plain decimals only: an optional minus, digits, an optional fraction.
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        ++i;
    }
    const std::size_t intStart = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        ++i;
    }
    if (i == intStart) {
        return false;
    }
    if (i < text.size() && text[i] == '.') {
        const std::size_t fracStart = ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            ++i;
        }
        if (i == fracStart) {
            return false;
        }
    }
    if (i != text.size() || text.size() > 24) {
        return false;
    }
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return numberText(value) == text;
}

} // namespace zarvo
