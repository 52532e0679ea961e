#include "schemes/roof_interpolation.h"

#include "core/numbers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using zarvo::ConversionError;
using zarvo::MathError;
using zarvo::TextGrid;
using zarvo::schemes::forEachRowAtOrBelow;
using zarvo::schemes::interpolateCoefficient;

TEST(InterpolateCoefficient, LinearThroughBothBoundsRoundedToTwoDecimals) {
    const struct {
        double alpha, upperAngle, upperValue, lowerAngle, lowerValue, w;
    } cases[] = {
        {18, 30, -0.5, 15, -0.9, -0.82},
        {18, 30, 0.4, 15, 0.2, 0.24},
        {15, 30, -0.5, 15, -0.9, -0.9}, // at the lower angle
        {30, 30, -0.5, 15, -0.9, -0.5}, // at the upper angle
        {80, 75, 0.8, 60, 0.7, 0.83},   // beyond the upper angle
        {-7, -5, -2.4, -10, -2.7, -2.52},
        {18.5, 30, -0.5, 15, -1, -0.88},
        {18, 30, 0, 15, 0, 0},
        // Exact halves go to the even neighbour.
        {1, 0, 0, 8, 1, 0.12},
        {3, 0, 0, 8, 1, 0.38},
        // Just below a half in extended precision, above it in double.
        {-30, -25, -3, -45, -2.7, -2.93},
        {-42, -25, -3, -45, -2.9, -2.91},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            interpolateCoefficient(c.alpha, c.upperAngle, c.upperValue, c.lowerAngle, c.lowerValue),
            c.w)
            << "alpha " << c.alpha;
        // Naming the other row upper gives the same line.
        EXPECT_EQ(
            interpolateCoefficient(c.alpha, c.lowerAngle, c.lowerValue, c.upperAngle, c.upperValue),
            c.w)
            << "alpha " << c.alpha << " bounds swapped";
    }
}

TEST(InterpolateCoefficient, EqualAnglesAreAFloatingPointError) {
    const struct {
        double alpha, upperValue, lowerValue;
        std::string_view message;
    } cases[] = {
        {18, -0.5, -0.9, zarvo::kDivisionByZero},
        {18, -0.5, -0.5, zarvo::kInvalidOperation}, // 0 / 0
        {15, -0.5, -0.9, zarvo::kInvalidOperation}, // alpha at the angle: 0 / 0
    };
    for (const auto& c : cases) {
        try {
            interpolateCoefficient(c.alpha, 15, c.upperValue, 15, c.lowerValue);
            ADD_FAILURE() << "no error for alpha " << c.alpha;
        } catch (const MathError& e) {
            EXPECT_EQ(e.what(), std::string(c.message));
        }
    }
}

// A table as loaded: two heading rows, data rows from row 2, and a last row.
TextGrid table(const std::vector<std::string>& angles) {
    TextGrid grid(7, 2);
    grid.setCell(0, 0, "title");
    grid.setCell(1, 1, "α [°]");
    for (std::size_t i = 0; i < angles.size(); ++i) {
        grid.setCell(1, 2 + i, angles[i]);
        grid.setCell(2, 2 + i, "0.5");
    }
    return grid;
}

std::vector<std::size_t> rowsAtOrBelow(const TextGrid& grid, double alpha) {
    std::vector<std::size_t> rows;
    forEachRowAtOrBelow(grid, alpha, [&](std::size_t row) { rows.push_back(row); });
    return rows;
}

TEST(ForEachRowAtOrBelow, RowsTwoToThreeBeforeTheEnd) {
    // Rows 2..8; rows 7 and 8 are never tested, so their texts need not be
    // whole numbers.
    const TextGrid grid = table({"-5", "0", "5", "15", "30", "45.5", "source"});
    const struct {
        double alpha;
        std::vector<std::size_t> rows;
    } cases[] = {
        {-6, {}},
        {-5, {2}},
        {4.9, {2, 3}},
        {5, {2, 3, 4}},
        {18, {2, 3, 4, 5}},
        {29.99, {2, 3, 4, 5}},
        {30, {2, 3, 4, 5, 6}},
        {1000, {2, 3, 4, 5, 6}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rowsAtOrBelow(grid, c.alpha), c.rows) << "alpha " << c.alpha;
    }
}

TEST(ForEachRowAtOrBelow, TablesOfFewerThanFiveRowsHaveNoRowToTest) {
    for (std::size_t rows = 0; rows < 5; ++rows) {
        TextGrid grid(7, rows);
        for (std::size_t r = 0; r < rows; ++r) {
            grid.setCell(1, r, "not a number");
        }
        EXPECT_TRUE(rowsAtOrBelow(grid, 1e9).empty()) << rows << " rows";
    }
    TextGrid five(7, 5);
    five.setCell(1, 2, "0");
    EXPECT_EQ(rowsAtOrBelow(five, 0), std::vector<std::size_t>{2});
}

TEST(ForEachRowAtOrBelow, AnAngleWithDecimalsStopsAtItsRow) {
    const TextGrid grid = table({"0", "5", "12.5", "20", "30", "end"});
    std::vector<std::size_t> visited;
    try {
        forEachRowAtOrBelow(grid, 18, [&](std::size_t row) { visited.push_back(row); });
        ADD_FAILURE() << "12.5 accepted as a whole number";
    } catch (const ConversionError& e) {
        EXPECT_EQ(std::string(e.what()), "'12.5' is not a valid integer value");
    }
    EXPECT_EQ(visited, (std::vector<std::size_t>{2, 3}));
}

} // namespace
