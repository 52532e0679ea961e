#include "frame/frame_loads.h"

#include "core/form.h"
#include "core/number_text.h"
#include "core/numbers.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using zarvo::Form;
using zarvo::Grid;
using zarvo::frame::Spacings;

constexpr std::array<const char*, 10> kPressures{"-0.65", "-0.43", "-0.28", "0.57", "-0.33",
                                                 "-1.2",  "-0.8",  "-0.47", "0",    "-0.5"};

class FrameTable : public ::testing::Test {
protected:
    FrameTable() {
        for (std::size_t r = 0; r < kPressures.size(); ++r) {
            table.setCell(1, r + 1, kPressures[r]);
        }
    }

    void run(int scheme) {
        zarvo::frame::writeSpacings(table, spacings, scheme);
        zarvo::frame::writeLineLoads(table, scheme);
    }

    Form form{"T"};
    Grid table{form, "StringGrid10", 4, 11, 1, 1};
    Spacings spacings{6, 4.5, 2};
};

TEST_F(FrameTable, BuildingRowsTakeTheirMembersSpacing) {
    run(4);
    const std::array<const char*, 10> spacing{"4.5", "4.5", "4.5", "6", "6",
                                              "2",   "2",   "2",   "2", "2"};
    // Products are not rounded: 0.57 x 6 shows 3.42, -0.47 x 2 shows -0.94,
    // 0.43 x 4.5 shows 1.935.
    const std::array<const char*, 10> load{"-2.925", "-1.935", "-1.26", "3.42", "-1.98",
                                           "-2.4",   "-1.6",   "-0.94", "0",    "-1"};
    for (std::size_t r = 1; r <= 10; ++r) {
        EXPECT_EQ(table.cell(2, r), spacing[r - 1]) << "row " << r;
        EXPECT_EQ(table.cell(3, r), load[r - 1]) << "row " << r;
    }
}

TEST_F(FrameTable, CanopiesFillOnlyTheirZones) {
    const struct {
        int scheme;
        std::size_t lastRow;
    } cases[] = {{7, 3}, {8, 4}};
    for (const auto& c : cases) {
        for (std::size_t r = 1; r <= 10; ++r) {
            table.setCell(2, r, "kept");
            table.setCell(3, r, "kept");
        }
        run(c.scheme);
        for (std::size_t r = 1; r <= 10; ++r) {
            if (r <= c.lastRow) {
                EXPECT_EQ(table.cell(2, r), "4.5") << c.scheme << " row " << r;
                EXPECT_EQ(table.cell(3, r),
                          zarvo::numberText(zarvo::parseNumber(kPressures[r - 1]) * 4.5))
                    << c.scheme << " row " << r;
            } else {
                EXPECT_EQ(table.cell(2, r), "kept") << c.scheme << " row " << r;
                EXPECT_EQ(table.cell(3, r), "kept") << c.scheme << " row " << r;
            }
        }
    }
}

TEST_F(FrameTable, SpacingTextsAreTheParsedNumbers) {
    spacings = {zarvo::parseNumber("6.00"), zarvo::parseNumber("4.50"), zarvo::parseNumber(" 2.0")};
    zarvo::frame::writeSpacings(table, spacings, 0);
    EXPECT_EQ(table.cell(2, 1), "4.5");
    EXPECT_EQ(table.cell(2, 4), "6");
    EXPECT_EQ(table.cell(2, 6), "2");
}

TEST_F(FrameTable, AMissingPressureStopsAtItsRow) {
    table.setCell(1, 5, "");
    try {
        run(0);
        ADD_FAILURE() << "an empty pressure was multiplied";
    } catch (const zarvo::ConversionError& e) {
        EXPECT_EQ(std::string(e.what()), "'' is not a valid floating point value");
    }
    for (std::size_t r = 1; r <= 10; ++r) {
        EXPECT_FALSE(table.cell(2, r).empty()) << "spacing of row " << r;
        EXPECT_EQ(table.cell(3, r).empty(), r >= 5) << "line load of row " << r;
    }
}

TEST(LineLoad, ExtendedProductStoredAsDouble) {
    EXPECT_EQ(zarvo::numberText(zarvo::frame::lineLoad(0.57, 6)), "3.42");
    EXPECT_EQ(zarvo::numberText(zarvo::frame::lineLoad(-0.123, 4.5)), "-0.5535");
    EXPECT_THROW(zarvo::frame::lineLoad(1e300, 1e300), zarvo::MathError);
}

} // namespace
