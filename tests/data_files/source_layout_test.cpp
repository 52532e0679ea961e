#include "tool/source_layout.h"

#include "tool/csv_reader.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using zarvo::TextGrid;
using zarvo::datagen::layoutFaults;
using zarvo::datagen::SourceLayout;

// A coefficient table in the layout of the shipped sources.
TextGrid sampleTable() {
    return zarvo::datagen::parseCsv("\"Покрив, cpe,10\"\n"
                                    ",α [°],F,G,H,I,J\n"
                                    "5°,5,-1.7,-1.2,-0.6,-0.6,0.2\n"
                                    "15°,15,-0.9,-0.8,-0.3,-0.4,-1\n"
                                    "30°,30,-0.5,-0.5,-0.2,-0.4,0\n"
                                    "\"EN 1991-1-4:2005+A1:2010, табл. 7.4a\"\n");
}

TEST(CoefficientLayout, TheSampleTableHasNoFault) {
    EXPECT_EQ(layoutFaults(sampleTable(), SourceLayout::CoefficientTable),
              std::vector<std::string>{});
}

struct CellFault {
    std::size_t col;
    std::size_t row;
    const char* text;
    const char* fault;
};

std::ostream& operator<<(std::ostream& out, const CellFault& c) {
    return out << zarvo::datagen::cellName(c.col, c.row) << " \"" << c.text << "\"";
}

class CoefficientCellFault : public testing::TestWithParam<CellFault> {};

TEST_P(CoefficientCellFault, IsReportedWithItsCell) {
    TextGrid table = sampleTable();
    table.setCell(GetParam().col, GetParam().row, GetParam().text);
    EXPECT_EQ(layoutFaults(table, SourceLayout::CoefficientTable),
              std::vector<std::string>{GetParam().fault});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CoefficientCellFault,
    testing::Values(
        CellFault{2, 2, "0.0", "C3: \"0.0\" is not in canonical form; write \"0\""},
        CellFault{3, 3, "+0.7", "D4: \"+0.7\" is not in canonical form; write \"0.7\""},
        CellFault{4, 2, "-0", "E3: \"-0\" is not in canonical form; write \"0\""},
        CellFault{5, 4, "-0.60", "F5: \"-0.60\" is not in canonical form; write \"-0.6\""},
        CellFault{6, 2, " 0.2", "G3: \" 0.2\" is not in canonical form; write \"0.2\""},
        CellFault{2, 3, "-.9", "C4: \"-.9\" is not in canonical form; write \"-0.9\""},
        CellFault{2, 3, "1e-1", "C4: \"1e-1\" is not in canonical form; write \"0.1\""},
        CellFault{2, 3, "−0.9", "C4: \"−0.9\" is not a number"},
        CellFault{2, 3, "-0,9", "C4: \"-0,9\" is not a number"},
        CellFault{6, 4, "", "G5: a number is missing"},
        CellFault{1, 3, "15.0", "B4: \"15.0\" is not in canonical form; write \"15\""},
        CellFault{1, 3, "12.5", "B4: the pitch \"12.5\" is not a whole number of degrees"},
        CellFault{1, 3, "15°", "B4: \"15°\" is not a number"},
        CellFault{0, 4, "", "A5: the row label is missing"},
        CellFault{0, 0, "", "A1: the title is missing"},
        CellFault{3, 1, "", "D2: the column heading is missing"},
        CellFault{1, 5, "0",
                  "B6: the last row holds the source in column A only, but this cell holds \"0\""},
        CellFault{0, 5, "", "A6: the last row must name the source of the values in column A"}));

TEST(CoefficientLayout, EveryFaultIsReported) {
    TextGrid table = sampleTable();
    table.setCell(2, 2, "0.0");
    table.setCell(6, 4, "+0.2");
    EXPECT_EQ(layoutFaults(table, SourceLayout::CoefficientTable),
              (std::vector<std::string>{"C3: \"0.0\" is not in canonical form; write \"0\"",
                                        "G5: \"+0.2\" is not in canonical form; write \"0.2\""}));
}

TEST(CoefficientLayout, AMissingSourceRowIsCaught) {
    // Without the source row the last pitch row would stand in for it, and
    // the automatic interpolation would never reach that pitch.
    const TextGrid table = zarvo::datagen::parseCsv("t\n,α [°],F,G,H,I,J\n"
                                                    "5°,5,-1.7,-1.2,-0.6,-0.6,0.2\n"
                                                    "15°,15,-0.9,-0.8,-0.3,-0.4,-1\n");
    const auto faults = layoutFaults(table, SourceLayout::CoefficientTable);
    ASSERT_EQ(faults.size(), 6u);
    EXPECT_EQ(faults[0],
              "B4: the last row holds the source in column A only, but this cell holds \"15\"");
}

TEST(CoefficientLayout, TheTableHasSevenColumnsAndFourRows) {
    TextGrid wide = sampleTable();
    wide.setCell(7, 2, "0");
    EXPECT_EQ(layoutFaults(wide, SourceLayout::CoefficientTable).front(),
              "the table has 8 columns; it needs 7: label, pitch and five coefficients");

    const TextGrid shortTable = zarvo::datagen::parseCsv("t\n,α [°],F,G,H,I,J\nsource\n");
    EXPECT_EQ(layoutFaults(shortTable, SourceLayout::CoefficientTable),
              std::vector<std::string>{"the table needs a title row, a heading row, at least "
                                       "one data row and the source row"});
}

TEST(ValueLayout, EveryCellBelowTheHeadingsIsACanonicalNumber) {
    TextGrid table = zarvo::datagen::parseCsv("\"vb,0\",\"qb,0\"\n[m/s],[kN/m²]\n"
                                              "20,0.25\n20.5,0.263\n");
    EXPECT_EQ(layoutFaults(table, SourceLayout::ValueTable), std::vector<std::string>{});

    table.setCell(0, 3, "20.50");
    table.setCell(1, 2, "");
    EXPECT_EQ(layoutFaults(table, SourceLayout::ValueTable),
              (std::vector<std::string>{"B3: a number is missing",
                                        "A4: \"20.50\" is not in canonical form; write \"20.5\""}));
}

TEST(LayoutNames, NameTheTwoLayouts) {
    EXPECT_EQ(zarvo::datagen::layoutNamed("coefficients"), SourceLayout::CoefficientTable);
    EXPECT_EQ(zarvo::datagen::layoutNamed("values"), SourceLayout::ValueTable);
    EXPECT_EQ(zarvo::datagen::layoutNamed("Values"), std::nullopt);
}

TEST(CellNames, AreSheetAddresses) {
    EXPECT_EQ(zarvo::datagen::cellName(0, 0), "A1");
    EXPECT_EQ(zarvo::datagen::cellName(6, 11), "G12");
    EXPECT_EQ(zarvo::datagen::cellName(25, 0), "Z1");
    EXPECT_EQ(zarvo::datagen::cellName(26, 0), "AA1");
    EXPECT_EQ(zarvo::datagen::cellName(51, 2), "AZ3");
    EXPECT_EQ(zarvo::datagen::cellName(52, 2), "BA3");
}

} // namespace
