#include "core/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace zarvo {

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
