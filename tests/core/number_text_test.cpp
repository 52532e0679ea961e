#include "core/number_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

namespace {

struct TextCase {
    double value;
    const char* text;
};

class NumberTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(NumberTextTest, GeneralFormat) {
    EXPECT_EQ(zarvo::numberText(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumberTextTest,
    testing::Values(TextCase{0.5, "0.5"}, TextCase{1.0, "1"}, TextCase{0.8 * 12, "9.6"},
                    TextCase{0.1 + 0.2, "0.3"}, TextCase{26.23, "26.23"}, TextCase{-0.35, "-0.35"},
                    TextCase{0.1900, "0.19"}, TextCase{18, "18"}, TextCase{-0.0, "0"},
                    TextCase{0.0001, "0.0001"}, TextCase{0.00001, "1E-5"},
                    TextCase{1.5e-7, "1.5E-7"}, TextCase{123456789012345.0, "123456789012345"},
                    TextCase{1e15, "1E15"}, TextCase{1.0 / 3.0, "0.333333333333333"},
                    TextCase{2.0 / 3.0, "0.666666666666667"}));

// The general format as printf's "%.15g" gives it, trailing zeros removed,
// with the program's exponent ("1E-5").
std::string generalFormat(double value) {
    char buffer[40];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    std::string text(buffer, result.ptr);
    const auto e = text.find('e');
    return e == std::string::npos
               ? text
               : text.substr(0, e) + "E" + std::to_string(std::atoi(text.c_str() + e + 1));
}

// A short decimal is written from its digits, every other value by the
// general format: both must give the same text for every value. Decimals
// of zero to nine places (the short ones and their neighbours), products
// and quotients as a calculation makes them, and the neighbouring doubles
// of each, across the sizes where the two ways meet.
TEST(NumberText, ShortDecimalsAreWrittenAsTheGeneralFormatWritesThem) {
    std::mt19937_64 random(20261214);
    std::uniform_int_distribution<std::int64_t> digits(-999'999'999'999'999, 999'999'999'999'999);
    std::uniform_int_distribution<int> places(0, 9);
    std::uniform_real_distribution<double> exponent(-6, 11);
    std::size_t compared = 0;
    const auto check = [&](double value) {
        for (const double v : {value, std::nextafter(value, 0.0), std::nextafter(value, 1e300)}) {
            ASSERT_EQ(zarvo::numberText(v), v == 0 ? "0" : generalFormat(v)) << v;
            ++compared;
        }
    };
    for (int i = 0; i < 200'000; ++i) {
        const std::int64_t n = digits(random) >> (random() % 50);
        check(static_cast<double>(n) / std::pow(10.0, places(random)));
        check(std::pow(10.0, exponent(random)) * (random() % 2 == 0 ? 1 : -1));
        const double a = static_cast<double>(random() % 100'000) / 100;
        const double b = static_cast<double>(random() % 1'000 + 1) / 1000;
        check(a * b);
        check(a / b);
    }
    for (const double edge : {1e-4, 9.99999e-5, 0.000100001, 999999999.999999, 1e9, 999999999.5,
                              0.0000999999, 0.1 + 0.2, 0.3, 123456.000001, 8.9999995}) {
        check(edge);
        check(-edge);
    }
    EXPECT_GT(compared, 2'000'000u);
}

TEST(CanonicalNumberText, OnlyTextsThatComeBackUnchanged) {
    for (const char* text : {"0", "18", "-0.35", "26.23", "0.19", "0.333333333333333"}) {
        EXPECT_TRUE(zarvo::isCanonicalNumberText(text)) << text;
    }
    for (const char* text : {"", "-", "0.1900", "007", "1.", ".5", "1e5", "+1", " 1", "1 ", "-0",
                             "0.1234567890123456", "III", "1,5"}) {
        EXPECT_FALSE(zarvo::isCanonicalNumberText(text)) << text;
    }
}

} // namespace
