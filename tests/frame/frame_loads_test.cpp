#include "frame/frame_loads.h"

#include "core/number_text.h"
#include "core/numbers.h"
#include "schemes/scheme_catalogue.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using zarvo::numberText;
using zarvo::calc::Input;
using zarvo::calc::RunError;
using zarvo::frame::LineLoads;
using zarvo::frame::Spacings;

constexpr std::array<const char*, 10> kPressures{"-0.65", "-0.43", "-0.28", "0.57", "-0.33",
                                                 "-1.2",  "-0.8",  "-0.47", "0",    "-0.5"};

class FrameTable : public ::testing::Test {
protected:
    FrameTable() {
        for (std::size_t r = 0; r < kPressures.size(); ++r) {
            pressures[r] = zarvo::calc::readInput(kPressures[r]);
        }
    }

    static std::span<const zarvo::schemes::FrameRow> rowsOf(int scheme) {
        return zarvo::schemes::schemeWithIndex(scheme)->frameRows;
    }
    LineLoads run(int scheme) const {
        return zarvo::frame::lineLoads(rowsOf(scheme), pressures, spacings);
    }
    std::string spacingText(int scheme, std::size_t i) const {
        return numberText(spacings.of(rowsOf(scheme)[i].spacing));
    }

    std::array<Input, 10> pressures;
    Spacings spacings{6, 4.5, 2};
};

TEST_F(FrameTable, BuildingRowsTakeTheirMembersSpacing) {
    const LineLoads loads = run(4);
    ASSERT_FALSE(loads.failure);
    ASSERT_EQ(loads.loads.size(), 10u);
    const std::array<const char*, 10> spacing{"4.5", "4.5", "4.5", "6", "6",
                                              "2",   "2",   "2",   "2", "2"};
    // Products are not rounded: 0.57 x 6 shows 3.42, -0.47 x 2 shows -0.94,
    // 0.43 x 4.5 shows 1.935.
    const std::array<const char*, 10> load{"-2.925", "-1.935", "-1.26", "3.42", "-1.98",
                                           "-2.4",   "-1.6",   "-0.94", "0",    "-1"};
    for (std::size_t r = 1; r <= 10; ++r) {
        EXPECT_EQ(rowsOf(4)[r - 1].row, r);
        EXPECT_EQ(spacingText(4, r - 1), spacing[r - 1]) << "row " << r;
        EXPECT_EQ(numberText(loads.loads[r - 1]), load[r - 1]) << "row " << r;
    }
}

TEST_F(FrameTable, CanopiesFillOnlyTheirZones) {
    const struct {
        int scheme;
        std::size_t lastRow;
    } cases[] = {{7, 3}, {8, 4}};
    for (const auto& c : cases) {
        const LineLoads loads = run(c.scheme);
        ASSERT_FALSE(loads.failure) << c.scheme;
        ASSERT_EQ(rowsOf(c.scheme).size(), c.lastRow) << c.scheme;
        ASSERT_EQ(loads.loads.size(), c.lastRow) << c.scheme;
        for (std::size_t r = 1; r <= c.lastRow; ++r) {
            EXPECT_EQ(rowsOf(c.scheme)[r - 1].row, r);
            EXPECT_EQ(spacingText(c.scheme, r - 1), "4.5") << c.scheme << " row " << r;
            EXPECT_EQ(numberText(loads.loads[r - 1]),
                      numberText(zarvo::parseNumber(kPressures[r - 1]) * 4.5))
                << c.scheme << " row " << r;
        }
    }
}

TEST_F(FrameTable, SpacingTextsAreTheParsedNumbers) {
    spacings = {zarvo::parseNumber("6.00"), zarvo::parseNumber("4.50"), zarvo::parseNumber(" 2.0")};
    EXPECT_EQ(spacingText(0, 0), "4.5");
    EXPECT_EQ(spacingText(0, 3), "6");
    EXPECT_EQ(spacingText(0, 5), "2");
}

TEST_F(FrameTable, AMissingPressureStopsAtItsRow) {
    pressures[4] = zarvo::calc::readInput("");
    const LineLoads loads = run(0);
    ASSERT_TRUE(loads.failure) << "an empty pressure was multiplied";
    EXPECT_EQ(loads.failure->kind, RunError::Kind::Conversion);
    EXPECT_EQ(loads.failure->message, "'' is not a valid floating point value");
    // The line loads of rows 1 to 4.
    EXPECT_EQ(loads.loads.size(), 4u);
}

TEST_F(FrameTable, AProductOutOfRangeStopsAtItsRow) {
    pressures[6] = 1e300;
    spacings.roofMembers = 1e300;
    const LineLoads loads = run(0);
    ASSERT_TRUE(loads.failure);
    EXPECT_EQ(loads.failure->kind, RunError::Kind::Math);
    EXPECT_EQ(loads.failure->message, "Floating point overflow");
    // Row 6 (zone F) is multiplied by 1e300 too, but its pressure is -1.2.
    ASSERT_EQ(loads.loads.size(), 6u);
    EXPECT_EQ(numberText(loads.loads[5]), "-1.2E300");
}

TEST(LineLoad, ExtendedProductStoredAsDouble) {
    EXPECT_EQ(zarvo::numberText(zarvo::frame::lineLoad(0.57, 6)), "3.42");
    EXPECT_EQ(zarvo::numberText(zarvo::frame::lineLoad(-0.123, 4.5)), "-0.5535");
    EXPECT_THROW(zarvo::frame::lineLoad(1e300, 1e300), zarvo::MathError);
}

} // namespace
