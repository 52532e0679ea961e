#include "core/number_text.h"

#include <gtest/gtest.h>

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
