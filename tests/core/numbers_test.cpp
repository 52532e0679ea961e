#include "core/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using zarvo::ConversionError;
using zarvo::Ext;
using zarvo::MathError;

TEST(ParseNumber, AcceptsTheDecimalForms) {
    const struct {
        const char* text;
        double value;
    } cases[] = {{"0.43", 0.43},  {"-0.3", -0.3},  {" 6 ", 6.0},   {"+2", 2.0},
                 {".5", 0.5},     {"2.", 2.0},     {"1E-3", 1e-3}, {"1e308", 1e308},
                 {"1e-400", 0.0}, {"0.1900", 0.19}};
    for (const auto& c : cases) {
        EXPECT_EQ(zarvo::parseNumber(c.text), c.value) << c.text;
    }
}

TEST(ParseNumber, RefusesWithTheExactMessage) {
    for (const char* text : {"", " ", "abc", "1,5", "0,43", "nan", "inf", "-INF", "1e999", "0x10",
                             "1e", "--1", ".", "1 2", "\t"}) {
        try {
            zarvo::parseNumber(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const ConversionError& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string("'") + text + "' is not a valid floating point value");
        }
    }
}

TEST(ParseInteger, WholeNumbersOnly) {
    EXPECT_EQ(zarvo::parseInteger("15"), 15);
    EXPECT_EQ(zarvo::parseInteger("-45"), -45);
    EXPECT_EQ(zarvo::parseInteger(" 7"), 7);
    EXPECT_EQ(zarvo::parseInteger("2147483647"), 2147483647);
    EXPECT_EQ(zarvo::parseInteger("-2147483648"), -2147483647 - 1);
    for (const char* text : {"", "12.5", "1e3", "2147483648", "99999999999999999999", "7 ", "-"}) {
        try {
            zarvo::parseInteger(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const ConversionError& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string("'") + text + "' is not a valid integer value");
        }
    }
}

TEST(RoundTo, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(zarvo::roundTo(0.125L, 2), 0.12);
    EXPECT_EQ(zarvo::roundTo(0.375L, 2), 0.38);
    EXPECT_EQ(zarvo::roundTo(2.5L, 0), 2.0);
    EXPECT_EQ(zarvo::roundTo(-0.0355L, 3), -0.036);
    EXPECT_EQ(zarvo::roundTo(26.2297L, 2), 26.23);
}

TEST(RoundTo, ExtendedPrecisionDecidesNearTies) {
    // (0.73 - (-0.3)) * 0.5 lies just below 0.515 in extended precision,
    // just above it in double arithmetic.
    const Ext wD = (Ext(0.73) - Ext(-0.3)) * Ext(0.5);
    EXPECT_EQ(zarvo::roundTo(wD, 2), 0.51);
    const Ext wD2 = (Ext(0.73) - Ext(0.2)) * Ext(0.5);
    EXPECT_EQ(zarvo::roundTo(wD2, 2), 0.26);
}

TEST(RoundQuotientTo, KeepsExactDecimalHalvesExact) {
    // 2450 / 10000 = 0.245: dividing by 10000 and scaling by 100 after, or
    // multiplying by a 0.0001 slightly too large, lands beside the half.
    EXPECT_EQ(zarvo::roundQuotientTo(2450, 10000, 2), 0.24);
    EXPECT_EQ(zarvo::roundQuotientTo(2550, 10000, 2), 0.26);
    EXPECT_EQ(zarvo::roundQuotientTo(-10.5L, 20, 2), -0.52);
    EXPECT_EQ(zarvo::roundQuotientTo(62.5L, 1000, 3), 0.062);
    EXPECT_EQ(zarvo::roundQuotientTo(1, 3, 2), 0.33);
    EXPECT_THROW(zarvo::roundQuotientTo(1, 0, 2), zarvo::MathError);
}

TEST(FloatingPointFaults, ReportedAsMessages) {
    const auto message = [](auto&& f) {
        try {
            f();
        } catch (const MathError& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([] { zarvo::divide(1, 0); }), "Floating point division by zero");
    EXPECT_EQ(message([] { zarvo::divide(0, 0); }), "Invalid floating point operation");
    EXPECT_EQ(message([] { zarvo::squareRoot(-0.43); }), "Invalid floating point operation");
    EXPECT_EQ(message([] { zarvo::naturalLog(-1); }), "Invalid floating point operation");
    EXPECT_EQ(message([] { zarvo::naturalLog(0); }), "Floating point division by zero");
    EXPECT_EQ(message([] { zarvo::toDouble(Ext(1e308) * 1e10L); }), "Floating point overflow");
    EXPECT_EQ(message([] { zarvo::roundTo(std::numeric_limits<Ext>::quiet_NaN(), 2); }),
              "Invalid floating point operation");
    // The argument is the double 0.43, not the extended 0.43L.
    EXPECT_EQ(zarvo::squareRoot(0.43), std::sqrt(static_cast<Ext>(0.43)));
    EXPECT_NE(zarvo::squareRoot(0.43), std::sqrt(0.43L));
}

} // namespace
