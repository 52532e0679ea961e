// Consistency of the shipped coefficient workbooks: the layout the table
// loader and the interpolations rely on, and agreement between the files
// that hold the same values.
#include "data_workbooks.h"

#include "core/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace zarvo::datatest;
using zarvo::TextGrid;

std::string sourceText(const char* table) {
    return std::string("EN 1991-1-4:2005+A1:2010, табл. ") + table;
}

class CoefficientBookLayout : public testing::TestWithParam<CoefficientBook> {};

TEST_P(CoefficientBookLayout, HasHeadingsInZoneOrderAndTheSourceLast) {
    const CoefficientBook& book = GetParam();
    const TextGrid table = workbook(book.name);
    ASSERT_EQ(table.cols(), kColumns);
    ASSERT_GE(dataRowCount(table), 1u);

    EXPECT_FALSE(table.cell(0, 0).empty()) << "title";
    EXPECT_EQ(table.cell(0, 1), "");
    EXPECT_EQ(table.cell(1, 1), "α [°]");
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(table.cell(kFirstCoefficientColumn + k, 1), book.zones[k]) << "heading " << k;
    }

    const std::size_t last = table.rows() - 1;
    EXPECT_EQ(table.cell(0, last), sourceText(book.table));
    for (std::size_t col = 1; col < kColumns; ++col) {
        EXPECT_EQ(table.cell(col, last), "") << "source row, column " << col;
    }
}

TEST_P(CoefficientBookLayout, UnusedZonesHoldZero) {
    // The manual interpolation skips zones I and J when a bound holds 0.
    const CoefficientBook& book = GetParam();
    const TextGrid table = workbook(book.name);
    for (std::size_t k = 0; k < 5; ++k) {
        if (std::string(book.zones[k]) != "-") {
            continue;
        }
        for (std::size_t row = kFirstDataRow; row < kFirstDataRow + dataRowCount(table); ++row) {
            EXPECT_EQ(table.cell(kFirstCoefficientColumn + k, row), "0") << "row " << row;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, CoefficientBookLayout, testing::ValuesIn(kCoefficientBooks),
                         [](const auto& info) { return testName(info.param.name); });

// The tables the automatic interpolation walks: the variant files it loads,
// and the scheme tables it uses as they are (schemes 3, 5 and 6).
class InterpolationTable : public testing::TestWithParam<std::string> {};

TEST_P(InterpolationTable, HasWholeStrictlyAscendingPitchesLabelledByPitch) {
    const TextGrid table = workbook(GetParam());
    // Fewer than three pitch rows leave the interpolation's search empty.
    ASSERT_GE(dataRowCount(table), 3u);
    int previous = 0;
    for (std::size_t row = kFirstDataRow; row < kFirstDataRow + dataRowCount(table); ++row) {
        const std::string& text = table.cell(kPitchColumn, row);
        ASSERT_EQ(text.find('.'), std::string::npos) << "row " << row;
        const int pitch = zarvo::parseInteger(text);
        if (row > kFirstDataRow) {
            EXPECT_GT(pitch, previous) << "row " << row;
        }
        EXPECT_EQ(table.cell(0, row), text + "°");
        previous = pitch;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, InterpolationTable,
    testing::Values("roof angle 0 cpe10-min", "roof angle 0 cpe10-max", "roof angle 90 cpe10",
                    "roof single 0 cpe10-min", "roof single 0 cpe10-max", "roof single 180 cpe10",
                    "roof single 90 cpe10", "canopy single fimax", "canopy single fi0",
                    "canopy single fi1", "canopy double fimax", "canopy double fi0",
                    "canopy double fi1", "roof angle 0 cpe1-min", "roof angle 0 cpe1-max",
                    "roof angle 90 cpe1", "roof single 0 cpe1-min", "roof single 0 cpe1-max",
                    "roof single 180 cpe1", "roof single 90 cpe1", "canopy single cf",
                    "canopy double cf"),
    [](const auto& info) { return testName(info.param); });

// A lower and a higher set of the same pitches: every lower value must not
// exceed the higher one, zone by zone.
struct LowHigh {
    const char* low;
    const char* high;
};

std::ostream& operator<<(std::ostream& out, const LowHigh& pair) {
    return out << pair.low << " <= " << pair.high;
}

class LowNotAboveHigh : public testing::TestWithParam<LowHigh> {};

TEST_P(LowNotAboveHigh, ZoneByZone) {
    const TextGrid low = workbook(GetParam().low);
    const TextGrid high = workbook(GetParam().high);
    ASSERT_EQ(dataRowCount(low), dataRowCount(high));
    for (std::size_t row = kFirstDataRow; row < kFirstDataRow + dataRowCount(low); ++row) {
        ASSERT_EQ(low.cell(kPitchColumn, row), high.cell(kPitchColumn, row));
        for (std::size_t col = kFirstCoefficientColumn; col < kColumns; ++col) {
            EXPECT_LE(zarvo::parseNumber(low.cell(col, row)),
                      zarvo::parseNumber(high.cell(col, row)))
                << "pitch " << low.cell(kPitchColumn, row) << ", column " << col;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, LowNotAboveHigh,
    testing::Values(LowHigh{"roof angle 0 cpe10-min", "roof angle 0 cpe10-max"},
                    LowHigh{"roof single 0 cpe10-min", "roof single 0 cpe10-max"},
                    LowHigh{"roof angle 0 cpe1-min", "roof angle 0 cpe1-max"},
                    LowHigh{"roof single 0 cpe1-min", "roof single 0 cpe1-max"},
                    LowHigh{"canopy single fi0", "canopy single fimax"},
                    LowHigh{"canopy single fi1", "canopy single fimax"},
                    LowHigh{"canopy double fi0", "canopy double fimax"},
                    LowHigh{"canopy double fi1", "canopy double fimax"}),
    [](const auto& info) { return testName(info.param.low); });

// A cpe,1 table is its cpe,10 twin for loaded areas of 1 m²: the same rows
// and labels, and in every cell a value at least as onerous (the same sign,
// never smaller in size), as every cell of EN 1991-1-4 is.
class SmallAreaTwin : public testing::TestWithParam<std::string> {};

TEST_P(SmallAreaTwin, MatchesItsTenSquareMetreTableRowByRowAndIsNoLessOnerous) {
    const std::string name = GetParam();
    const TextGrid small = workbook(name);
    std::string tenName = name;
    tenName.replace(tenName.find("cpe1"), 4, "cpe10");
    const TextGrid ten = workbook(tenName);
    ASSERT_EQ(small.rows(), ten.rows());
    for (std::size_t row = 1; row < kFirstDataRow + dataRowCount(ten); ++row) {
        EXPECT_EQ(small.cell(0, row), ten.cell(0, row)) << "row " << row;
        EXPECT_EQ(small.cell(kPitchColumn, row), ten.cell(kPitchColumn, row)) << "row " << row;
        if (row < kFirstDataRow) {
            continue;
        }
        for (std::size_t col = kFirstCoefficientColumn; col < kColumns; ++col) {
            const double one = zarvo::parseNumber(small.cell(col, row));
            const double tenArea = zarvo::parseNumber(ten.cell(col, row));
            EXPECT_TRUE(one * tenArea >= 0 && std::fabs(one) >= std::fabs(tenArea))
                << small.cell(0, row) << ", column " << col << ": cpe,1 " << one << ", cpe,10 "
                << tenArea;
        }
    }
    EXPECT_EQ(small.cell(0, 0), [&] {
        std::string title = ten.cell(0, 0);
        title.replace(title.find("cpe,10"), 6, "cpe,1");
        return title;
    }());
}

INSTANTIATE_TEST_SUITE_P(Shipped, SmallAreaTwin,
                         testing::Values("roof flat cpe1", "roof angle 0 cpe1",
                                         "roof angle 0 cpe1-min", "roof angle 0 cpe1-max",
                                         "roof angle 90 cpe1", "roof single 0 cpe1",
                                         "roof single 0 cpe1-min", "roof single 0 cpe1-max",
                                         "roof single 180 cpe1", "roof single 90 cpe1"),
                         [](const auto& info) { return testName(info.param); });

// A scheme table holds its variants pitch by pitch, in this order, each row
// labelled with its pitch and its variant.
struct Variant {
    const char* file;
    const char* label;
};

struct SchemeTable {
    const char* name;
    std::vector<Variant> variants;
};

std::ostream& operator<<(std::ostream& out, const SchemeTable& scheme) {
    return out << scheme.name;
}

class SchemeTableVariants : public testing::TestWithParam<SchemeTable> {};

TEST_P(SchemeTableVariants, AreTheRowsOfTheVariantFiles) {
    const SchemeTable& scheme = GetParam();
    const TextGrid base = workbook(scheme.name);
    std::vector<TextGrid> variants;
    std::size_t variantRows = 0;
    for (const Variant& variant : scheme.variants) {
        variants.push_back(workbook(variant.file));
        variantRows += dataRowCount(variants.back());
    }
    ASSERT_EQ(dataRowCount(base), variantRows);

    std::size_t baseRow = kFirstDataRow;
    for (std::size_t row = kFirstDataRow; row < kFirstDataRow + dataRowCount(variants[0]); ++row) {
        for (std::size_t v = 0; v < variants.size(); ++v, ++baseRow) {
            ASSERT_EQ(dataRowCount(variants[v]), dataRowCount(variants[0]));
            EXPECT_EQ(base.cell(0, baseRow),
                      variants[v].cell(0, row) + " " + scheme.variants[v].label);
            for (std::size_t col = kPitchColumn; col < kColumns; ++col) {
                EXPECT_EQ(base.cell(col, baseRow), variants[v].cell(col, row))
                    << scheme.variants[v].file << ", row " << row << ", column " << col;
            }
        }
    }
    // Same edition, same table: the headings and the source agree too.
    for (std::size_t col = 0; col < kColumns; ++col) {
        EXPECT_EQ(base.cell(col, 1), variants[0].cell(col, 1));
        EXPECT_EQ(base.cell(col, base.rows() - 1), variants[0].cell(col, variants[0].rows() - 1));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, SchemeTableVariants,
    testing::Values(
        SchemeTable{"roof angle 0 cpe10",
                    {{"roof angle 0 cpe10-min", "мин"}, {"roof angle 0 cpe10-max", "макс"}}},
        SchemeTable{"roof single 0 cpe10",
                    {{"roof single 0 cpe10-min", "мин"}, {"roof single 0 cpe10-max", "макс"}}},
        SchemeTable{"roof angle 0 cpe1",
                    {{"roof angle 0 cpe1-min", "мин"}, {"roof angle 0 cpe1-max", "макс"}}},
        SchemeTable{"roof single 0 cpe1",
                    {{"roof single 0 cpe1-min", "мин"}, {"roof single 0 cpe1-max", "макс"}}},
        SchemeTable{"canopy single",
                    {{"canopy single fimax", "макс"},
                     {"canopy single fi0", "φ=0"},
                     {"canopy single fi1", "φ=1"}}},
        SchemeTable{"canopy double",
                    {{"canopy double fimax", "макс"},
                     {"canopy double fi0", "φ=0"},
                     {"canopy double fi1", "φ=1"}}}),
    [](const auto& info) { return testName(info.param.name); });

TEST(FlatRoofTable, HoldsEachVariantWithZoneIPositiveThenNegative) {
    const TextGrid table = workbook("roof flat cpe10");
    ASSERT_EQ(dataRowCount(table), 20u); // ten edge forms of the flat roof table
    for (std::size_t row = kFirstDataRow; row < kFirstDataRow + 20; row += 2) {
        const std::string& plus = table.cell(0, row);
        const std::string& minus = table.cell(0, row + 1);
        ASSERT_TRUE(plus.ends_with(", I=+0.2")) << plus;
        ASSERT_TRUE(minus.ends_with(", I=-0.2")) << minus;
        EXPECT_EQ(plus.substr(0, plus.size() - 8), minus.substr(0, minus.size() - 8));
        EXPECT_EQ(table.cell(5, row), "0.2");
        EXPECT_EQ(table.cell(5, row + 1), "-0.2");
        for (std::size_t col : {1u, 2u, 3u, 4u, 6u}) {
            EXPECT_EQ(table.cell(col, row), table.cell(col, row + 1)) << plus << ", " << col;
        }
        EXPECT_EQ(table.cell(kPitchColumn, row), "0"); // flat roofs have no pitch
        // Suctions only in F, G and H.
        for (std::size_t col : {2u, 3u, 4u}) {
            EXPECT_LT(zarvo::parseNumber(table.cell(col, row)), 0.0) << plus << ", " << col;
        }
    }
}

} // namespace
