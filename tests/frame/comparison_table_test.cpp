#include "frame/comparison_table.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using zarvo::TextGrid;

// A frame table whose cell (c, r) reads "c:r".
TextGrid frameTable() {
    TextGrid grid(4, 11);
    for (std::size_t r = 1; r <= 10; ++r) {
        for (std::size_t c = 1; c <= 3; ++c) {
            grid.setCell(c, r, std::to_string(c) + ":" + std::to_string(r));
        }
    }
    return grid;
}

// The frame window's table with every cell written by an earlier run.
struct Comparison {
    Comparison() {
        for (std::size_t r = 0; r < 12; ++r) {
            for (std::size_t c = 0; c < 6; ++c) {
                grid.setCell(c, r, "old");
            }
        }
    }

    TextGrid grid{6, 12};
};

TEST(ComparisonTable, ColumnsFollowTheCpiChoice) {
    const struct {
        int item;
        // Source column of the frame table for comparison columns 0..5; 0
        // for a column that keeps its text.
        std::array<std::size_t, 6> source;
    } cases[] = {
        {0, {0, 1, 3, 2, 0, 0}}, // "Max": pressure, line load, spacing
        {1, {0, 0, 0, 0, 1, 3}}, // "Min": pressure, line load
        {-1, {0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        Comparison comparison;
        zarvo::frame::fillComparisonTable(frameTable(), c.item, comparison.grid);
        for (std::size_t r = 0; r < 12; ++r) {
            for (std::size_t col = 0; col < 6; ++col) {
                const bool copied = r >= 2 && c.source[col] != 0;
                const std::string expected =
                    copied ? std::to_string(c.source[col]) + ":" + std::to_string(r - 1) : "old";
                EXPECT_EQ(comparison.grid.cell(col, r), expected)
                    << "item " << c.item << " cell " << col << "," << r;
            }
        }
    }
}

TEST(ComparisonTable, EmptyTextsAreCopiedToo) {
    Comparison comparison;
    TextGrid table = frameTable();
    for (std::size_t r = 4; r <= 10; ++r) {
        for (std::size_t c = 1; c <= 3; ++c) {
            table.setCell(c, r, "");
        }
    }
    zarvo::frame::fillComparisonTable(table, 1, comparison.grid);
    EXPECT_EQ(comparison.grid.cell(4, 4), "1:3");
    for (std::size_t r = 5; r <= 11; ++r) {
        EXPECT_EQ(comparison.grid.cell(4, r), "") << r;
        EXPECT_EQ(comparison.grid.cell(5, r), "") << r;
        EXPECT_EQ(comparison.grid.cell(3, r), "old") << r;
    }
}

} // namespace
