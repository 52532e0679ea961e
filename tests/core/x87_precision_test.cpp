// long double arithmetic keeps the x87 unit's full 64-bit mantissa: the
// process starts with the precision control at 64 bits (the Windows build
// sets it before main), and a setting of 53 or 24 bits is undone.
#include "core/x87_precision.h"

#include <gtest/gtest.h>

#include <cfenv>

namespace zarvo {
namespace {

#if defined(__i386__) || defined(__x86_64__)

// 0.1L * 3 with a 64-bit mantissa: 0.300000000000000000011.
constexpr long double kFullProduct = 0x9.99999999999999ap-5L;

long double tenthTimesThree() {
    volatile long double tenth = 0.1L;
    return tenth * 3;
}

class X87Precision : public ::testing::Test {
protected:
    void TearDown() override { setX87PrecisionBits(64); }
};

TEST_F(X87Precision, IsFullWhenTheProgramStarts) {
    EXPECT_EQ(x87PrecisionBits(), 64);
    EXPECT_EQ(tenthTimesThree(), kFullProduct);
}

TEST_F(X87Precision, SettingChangesTheRoundingOfLongDouble) {
    struct Case {
        int bits;
        long double product; // 0.1L * 3 rounded to the mantissa of `bits`
    };
    const Case cases[] = {
        {24, 0x1.333334p-2L},
        {53, 0x1.3333333333333p-2L},
        {64, kFullProduct},
    };
    for (const Case& c : cases) {
        setX87PrecisionBits(c.bits);
        EXPECT_EQ(x87PrecisionBits(), c.bits);
        EXPECT_EQ(tenthTimesThree(), c.product) << c.bits << " bits";
    }
}

TEST_F(X87Precision, SettingKeepsTheRestOfTheControlWord) {
    const int before = std::fegetround();
    std::fesetround(FE_UPWARD);
    setX87PrecisionBits(53);
    setX87PrecisionBits(64);
    EXPECT_EQ(std::fegetround(), FE_UPWARD);
    std::fesetround(before);
}

#endif

} // namespace
} // namespace zarvo
