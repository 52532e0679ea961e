// Cells as the sheet shows them, in workbooks gnumeric and LibreOffice wrote
// (tests/data/reader-make-cells-fixtures.sh): every number in its format
// and every formula as its last result, as LibreOffice's "as shown" export
// has them, and the column widths and row heights the sheet sets.
#include "files/xls_reader.h"

#include "reader_test_support.h"

#include <gtest/gtest.h>

namespace zarvo::files {
namespace {

using namespace readertest;
using Rows = std::vector<std::vector<std::string>>;

class CellsFixture : public testing::TestWithParam<std::string> {};

TEST_P(CellsFixture, ShowsEveryCellAsTheSpreadsheetShowsIt) {
    const TextGrid grid = readFirstSheet(dataFile(GetParam()));
    Rows expected = csvRows(dataFile("reader-cells-shown.csv"));
    ASSERT_EQ(expected.size(), 27U);
    // A boolean result shows as TRUE, as in gnumeric and Excel; LibreOffice's
    // export writes its number.
    ASSERT_EQ(expected[24][0], "boolean");
    expected[24][1] = "TRUE";
    if (GetParam() == "reader-cells-libreoffice.xls") {
        // LibreOffice, saving a workbook it converted without computing it,
        // stores 0 as the result of the text and empty-text formulas and
        // the number 1 for the boolean one: the file's last results, which
        // LibreOffice itself shows only after computing them again.
        expected[23][1] = "0";
        expected[24][1] = "1";
        expected[26][1] = "0";
    }
    ASSERT_EQ(grid.rows(), expected.size());
    ASSERT_EQ(grid.cols(), 3U);
    for (std::size_t r = 0; r < expected.size(); ++r) {
        for (std::size_t c = 0; c < grid.cols(); ++c) {
            EXPECT_EQ(grid.cell(c, r), expected[r][c]) << "row " << r + 1 << ": " << expected[r][0];
        }
    }
}

// Column A 150 points, C 30, B the default; row 2 30 points, row 5 6.
TEST_P(CellsFixture, GivesTheColumnWidthsAndRowHeightsOfTheSheet) {
    const CellSizes sizes = readFirstWorksheet(dataFile(GetParam())).sizes;
    ASSERT_EQ(sizes.columnWidths.size(), 3U);
    ASSERT_EQ(sizes.rowHeights.size(), 27U);
    // In 1/256 of a digit's width: each program rounds its own way.
    EXPECT_NEAR(sizes.columnWidths[0].value_or(0), 7303, 2);
    EXPECT_NEAR(sizes.columnWidths[1].value_or(0), 2340, 2);
    EXPECT_NEAR(sizes.columnWidths[2].value_or(0), 1463, 2);
    EXPECT_EQ(sizes.rowHeights[0], 255);
    EXPECT_EQ(sizes.rowHeights[1], 600);
    EXPECT_EQ(sizes.rowHeights[4], 120);
    EXPECT_EQ(sizes.rowHeights[26], 255);
}

INSTANTIATE_TEST_SUITE_P(MadeByOtherPrograms, CellsFixture,
                         testing::Values("reader-cells-gnumeric.xls",
                                         "reader-cells-libreoffice.xls"),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return info.param.substr(13, info.param.find('.') - 13);
                         });

// Sizes the file leaves unset stay unset: the program's own workbooks set
// none, and the view keeps its own sizes for them.
TEST(XlsReaderSizes, AreEmptyWhereTheFileSetsNone) {
    ScratchFolder folder;
    const auto file = folder.file("plain.xls");
    writeWorkbook(file, workbookStream({}, {SheetContent{[] {
                                           Bytes sheet = dimensions(2, 2);
                                           append(sheet, number(1, 1, 18));
                                           return sheet;
                                       }()}}));
    const CellSizes sizes = readFirstWorksheet(file).sizes;
    EXPECT_EQ(sizes.columnWidths, (std::vector<std::optional<int>>{std::nullopt, std::nullopt}));
    EXPECT_EQ(sizes.rowHeights, (std::vector<std::optional<int>>{std::nullopt, std::nullopt}));
}

} // namespace
} // namespace zarvo::files
