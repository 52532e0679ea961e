// "qb0-vb.xls": basic wind velocity against basic wind pressure, for the two
// air densities, each pressure rounded to 3 decimals the program's way.
#include "data_workbooks.h"

#include "core/number_text.h"
#include "core/numbers.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using namespace zarvo::datatest;
using zarvo::TextGrid;

std::string pressureText(double factor, double velocity) {
    return zarvo::numberText(zarvo::roundTo(zarvo::Ext(factor) * velocity * velocity, 3));
}

TEST(ConversionTable, HasTwoHeadingRows) {
    const TextGrid table = workbook(kConversionBook);
    ASSERT_EQ(table.cols(), 3u);
    EXPECT_EQ(table.cell(0, 0), "vb,0");
    EXPECT_EQ(table.cell(1, 0), "qb,0");
    EXPECT_EQ(table.cell(2, 0), "qb,0");
    EXPECT_EQ(table.cell(0, 1), "[m/s]");
    EXPECT_EQ(table.cell(1, 1), "ρ=1.25 [kN/m²]");
    EXPECT_EQ(table.cell(2, 1), "ρ=1.225 [kN/m²]");
}

TEST(ConversionTable, GivesBothPressuresForEveryHalfMetrePerSecondFrom20To40) {
    const TextGrid table = workbook(kConversionBook);
    ASSERT_EQ(table.rows(), 2u + 41u);
    for (std::size_t i = 0; i <= 40; ++i) {
        const double velocity = 20.0 + 0.5 * static_cast<double>(i);
        const std::size_t row = 2 + i;
        EXPECT_EQ(table.cell(0, row), zarvo::numberText(velocity));
        EXPECT_EQ(table.cell(1, row), pressureText(0.000625, velocity)) << velocity;
        EXPECT_EQ(table.cell(2, row), pressureText(0.0006125, velocity)) << velocity;
    }
}

struct ConversionRow {
    const char* velocity;
    const char* pressure125;
    const char* pressure1225;
};

std::ostream& operator<<(std::ostream& out, const ConversionRow& row) {
    return out << row.velocity << " m/s";
}

class ConversionRowByHand : public testing::TestWithParam<ConversionRow> {};

// Worked by hand. At 22, 26, 30, 34 and 38 m/s the ρ=1.25 pressure lies
// exactly halfway (0.3025 ...); 0.000625 as a double lies a little above
// 0.000625, so the program's rounding takes the upper neighbour.
TEST_P(ConversionRowByHand, IsInTheTable) {
    const TextGrid table = workbook(kConversionBook);
    for (std::size_t row = 2; row < table.rows(); ++row) {
        if (table.cell(0, row) == GetParam().velocity) {
            EXPECT_EQ(table.cell(1, row), GetParam().pressure125);
            EXPECT_EQ(table.cell(2, row), GetParam().pressure1225);
            return;
        }
    }
    FAIL() << "no row for " << GetParam().velocity;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConversionRowByHand,
    testing::Values(ConversionRow{"20", "0.25", "0.245"}, ConversionRow{"20.5", "0.263", "0.257"},
                    ConversionRow{"22", "0.303", "0.296"}, ConversionRow{"24", "0.36", "0.353"},
                    ConversionRow{"26", "0.423", "0.414"}, ConversionRow{"26.5", "0.439", "0.43"},
                    ConversionRow{"38", "0.903", "0.884"}, ConversionRow{"40", "1", "0.98"}));

} // namespace
