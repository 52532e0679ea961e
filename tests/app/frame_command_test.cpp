// "III.За една рамка": line loads on one frame, the copy into the frame
// comparison window by the internal-pressure choice, the swap of the column
// spacings and the frame table's "Изчисти".
#include "scheme_window_fixture.h"

#include <string>

namespace scheme_window_test {
namespace {

using zarvo::MainWindowModel;

// Zone pressures as a calculation leaves them in column 1, zones A to J.
const Texts kMaxPressures{"-0.65", "-0.43", "-0.28", "0.57", "-0.33",
                          "-1.2",  "-0.8",  "-0.47", "0",    "-0.5"};
const Texts kMinPressures{"-0.45", "-0.23", "-0.08", "0.77", "-0.13",
                          "-1",    "-0.6",  "-0.27", "0.2",  "-0.3"};

// Adds helpers that act on the shared fixture: fill the pressure column, pick the
// internal-pressure choice, run the frame command and read back columns of either table.
class FrameCommand : public SchemeWindowTest {
protected:
    // Puts the pressures where a calculation leaves them, in column 1 with one row per zone from
    // row 1, because row 0 holds the headers.
    void calculated(const Texts& pressures) {
        for (std::size_t r = 0; r < pressures.size(); ++r) {
            form.frameTable.setCell(1, r + 1, pressures[r]);
        }
    }
    // ASSERT_TRUE in a void helper ends only this helper on failure, so the calling test goes on
    // and reports its own mismatches.
    void chooseCpi(int item) {
        form.internalPressureChoice.setIndex(item);
        ASSERT_TRUE(click(&MainWindowModel::chooseInternalPressure));
    }
    // The click result is false when the handler reported an error, and lastError() then holds
    // that error's text.
    bool frameCommand() { return click(&MainWindowModel::calculateFrame); }
    // The frame table's zones are rows 1 to 10, while the comparison table has two header rows
    // (checked at the end of the first test), so its zones are rows 2 to 11.
    Texts frameColumn(std::size_t c) const { return column(form.frameTable, c, 1, 10); }
    Texts comparisonColumn(std::size_t c) const { return column(frame.comparisonTable, c, 2, 11); }
};

TEST_F(FrameCommand, MaxAndMinRunsEndUpSideBySide) {
    calculated(kMaxPressures);
    // The spacing field holds "4.50" but column 2 shows "4.5", so the spacings are written back
    // from the parsed number rather than copied as text.
    form.spacingABC.setText("4.50");
    ASSERT_TRUE(frameCommand()) << lastError();

    // A to C take spacingABC (4.5). D and E take 6 and F to J take 2, the values left in spacingDE
    // and spacingFJ, which this test never sets.
    const Texts maxSpacings{"4.5", "4.5", "4.5", "6", "6", "2", "2", "2", "2", "2"};
    // Not rounded: 0.57 x 6 shows 3.42, -0.43 x 4.5 shows -1.935.
    const Texts maxLoads{"-2.925", "-1.935", "-1.26", "3.42", "-1.98",
                         "-2.4",   "-1.6",   "-0.94", "0",    "-1"};
    // Each load is the pressure times the spacing of its zone: -0.65 x 4.5 = -2.925 and -1.2 x 2 =
    // -2.4.
    EXPECT_EQ(frameColumn(2), maxSpacings);
    EXPECT_EQ(frameColumn(3), maxLoads);
    // The comparison window orders the columns as pressure, load, spacing, while the frame table
    // orders them as pressure, spacing, load.
    EXPECT_EQ(comparisonColumn(1), kMaxPressures);
    EXPECT_EQ(comparisonColumn(2), maxLoads);
    EXPECT_EQ(comparisonColumn(3), maxSpacings);
    // With the first choice (index 0) the copy fills only the "Max" columns, and the "Min" pair
    // stays empty.
    EXPECT_EQ(comparisonColumn(4), Texts(10));
    EXPECT_EQ(comparisonColumn(5), Texts(10));
    EXPECT_TRUE(frame.visible());

    // The window is closed, cpi switched, the calculation run again.
    frame.exit();
    // Choice index 1 sends the next copy into the "Min" columns 4 and 5.
    chooseCpi(1);
    calculated(kMinPressures);
    form.spacingABC.setText("5");
    ASSERT_TRUE(frameCommand()) << lastError();

    // With spacing 5 for A to C: -0.45 x 5 = -2.25, 0.77 x 6 = 4.62 and 0.2 x 2 = 0.4.
    const Texts minLoads{"-2.25", "-1.15", "-0.4",  "4.62", "-0.78",
                         "-2",    "-1.2",  "-0.54", "0.4",  "-0.6"};
    EXPECT_EQ(frameColumn(3), minLoads);
    // The second run leaves the "Max" columns as they were, and the single spacing column still
    // shows 4.5, not 5.
    EXPECT_EQ(comparisonColumn(1), kMaxPressures);
    EXPECT_EQ(comparisonColumn(2), maxLoads);
    EXPECT_EQ(comparisonColumn(3), maxSpacings); // spacings of the "Max" run
    EXPECT_EQ(comparisonColumn(4), kMinPressures);
    EXPECT_EQ(comparisonColumn(5), minLoads);
    EXPECT_TRUE(frame.visible());
    // Headers stay.
    EXPECT_EQ(row(frame.comparisonTable, 0),
              (Texts{"Зона", "kN/m2", "kN/m", "a[m]", "kN/m2", "kN/m"}));
    EXPECT_EQ(row(frame.comparisonTable, 1), (Texts{"", "Max", "Max", "", "Min", "Min"}));
}

TEST_F(FrameCommand, RowsOfEachSchemeKind) {
    const struct {
        int button;
        Texts pressures; // what the calculation writes
        Texts spacings;
        Texts loads;
    } cases[] = {
        // Monopitch roof 0 has no zones I and J: their "0" gives 0.
        {5,
         {"-0.65", "-0.43", "-0.28", "0.57", "-0.33", "-1.2", "-0.8", "-0.47", "0", "0"},
         {"4", "4", "4", "6", "6", "2", "2", "2", "2", "2"},
         {"-2.6", "-1.72", "-1.12", "3.42", "-1.98", "-2.4", "-1.6", "-0.94", "0", "0"}},
        // The monopitch canopy's zones A to C only.
        {8,
         {"1.28", "2.52", "1.68", "", "", "", "", "", "", ""},
         {"4", "4", "4", "", "", "", "", "", "", ""},
         {"5.12", "10.08", "6.72", "", "", "", "", "", "", ""}},
        // The duopitch canopy's zone D takes the spacing of A to C.
        {9,
         {"0.78", "1.84", "1.4", "0.4", "", "", "", "", "", ""},
         {"4", "4", "4", "4", "", "", "", "", "", ""},
         {"3.12", "7.36", "5.6", "1.6", "", "", "", "", "", ""}},
    };
    // Each case selects its scheme first, and selection clears both tables, so no case sees rows
    // left by the one before.
    for (const auto& c : cases) {
        SCOPED_TRACE("button " + std::to_string(c.button));
        ASSERT_TRUE(selectScheme(c.button)) << lastError();
        calculated(c.pressures);
        ASSERT_TRUE(frameCommand()) << lastError();
        // Rows of zones a scheme lacks stay empty in every column, and the command still succeeds,
        // e.g. the canopy's D to J.
        EXPECT_EQ(frameColumn(1), c.pressures);
        EXPECT_EQ(frameColumn(2), c.spacings);
        EXPECT_EQ(frameColumn(3), c.loads);
        // Empty texts are copied as they stand.
        EXPECT_EQ(comparisonColumn(1), c.pressures);
        EXPECT_EQ(comparisonColumn(2), c.loads);
        EXPECT_EQ(comparisonColumn(3), c.spacings);
    }
}

// A spacing that is no number, or not above 0 (it would turn the loads'
// signs), stops the command before it writes anything.
TEST_F(FrameCommand, ASpacingThatIsNoPositiveNumberWritesNothing) {
    // edit5, edit6 and edit7 are the D-E, A-C and F-J spacing fields, set in that order below.
    const struct {
        const char* edit5;
        const char* edit6;
        const char* edit7;
        const char* message;
    } cases[] = {
        {"6m", "4", "2", "'6m' is not a valid floating point value"},
        {"6", "4,5", "2", "'4,5' is not a valid floating point value"},
        {"6", "4", "", "'' is not a valid floating point value"},
        {"x", "y", "z", "'x' is not a valid floating point value"},
        {"0", "4", "2", "Р-е м/у колони [D,E] a = 0: допустимо е a > 0 m"},
        {"6", "-4", "x", "Р-е м/у колони [A,B,C] a = -4: допустимо е a > 0 m"},
        {"6", "4", "-2", "Р-е м/у столици [F-J] a = -2: допустимо е a > 0 m"},
    };
    calculated(kMaxPressures);
    // The messages show that each field is parsed and then checked for sign before the next one is
    // read. With "6", "-4", "x" the sign of -4 is reported before "x" is parsed, and "4,5" fails
    // because only a point is taken as the decimal sign.
    for (const auto& c : cases) {
        form.spacingDE.setText(c.edit5);
        form.spacingABC.setText(c.edit6);
        form.spacingFJ.setText(c.edit7);
        EXPECT_FALSE(frameCommand());
        EXPECT_EQ(lastError(), c.message);
        // Nothing is written in any case, so the empty columns also show that no earlier case left
        // values behind.
        EXPECT_EQ(frameColumn(2), Texts(10)) << c.message;
        EXPECT_EQ(frameColumn(3), Texts(10)) << c.message;
        EXPECT_EQ(frame.comparisonTable.texts(), freshComparisonTable()) << c.message;
        EXPECT_FALSE(frame.visible()) << c.message;
    }
}

// The spacing column is filled for all ten zones before any load is computed, and the loads are
// then written row by row until the first pressure that does not parse.
TEST_F(FrameCommand, AMissingPressureStopsAtItsRow) {
    Texts pressures = kMaxPressures;
    pressures[4] = ""; // zone E: no calculation since the last clearing
    calculated(pressures);
    EXPECT_FALSE(frameCommand());
    EXPECT_EQ(lastError(), "'' is not a valid floating point value");
    // These are the spacing fields' starting values: 4 for A to C, 6 for D and E, 2 for F to J.
    EXPECT_EQ(frameColumn(2), (Texts{"4", "4", "4", "6", "6", "2", "2", "2", "2", "2"}));
    // Zones A to D keep their loads (0.57 x 6 = 3.42). Rows from E onward stay empty, and nothing
    // reaches the comparison window, which stays hidden.
    EXPECT_EQ(frameColumn(3), (Texts{"-2.6", "-1.72", "-1.12", "3.42", "", "", "", "", "", ""}));
    EXPECT_EQ(frame.comparisonTable.texts(), freshComparisonTable());
    EXPECT_FALSE(frame.visible());
}

// A model built from just the prompts and the data folder still computes its own table: 0.5 x 4 =
// 2 for zone A and 1 x 2 = 2 for zone J.
TEST_F(FrameCommand, WorksWithoutAFrameWindow) {
    zarvo::MainWindowModel alone(prompts, dataFolder);
    alone.start();
    alone.frameTable.setCell(1, 1, "0.5");
    for (std::size_t r = 2; r <= 10; ++r) {
        alone.frameTable.setCell(1, r, "1");
    }
    // runHandler returns false when the call reported an error through prompts.
    ASSERT_TRUE(zarvo::runHandler(prompts, [&] { alone.calculateFrame(); })) << lastError();
    EXPECT_EQ(alone.frameTable.cell(3, 1), "2");
    EXPECT_EQ(alone.frameTable.cell(3, 10), "2");
}

// Selecting a scheme empties the comparison table but leaves its window shown, and it clears the
// pressure, spacing and load columns of the frame table.
TEST_F(FrameCommand, SchemeSelectionResetsTheFrameWindow) {
    calculated(kMaxPressures);
    ASSERT_TRUE(frameCommand()) << lastError();
    ASSERT_EQ(comparisonColumn(1), kMaxPressures);
    ASSERT_TRUE(selectScheme(1));
    EXPECT_EQ(frame.comparisonTable.texts(), freshComparisonTable());
    EXPECT_TRUE(frame.visible());
    for (std::size_t c = 1; c <= 3; ++c) {
        EXPECT_EQ(frameColumn(c), Texts(10)) << "column " << c;
    }
}

TEST_F(FrameCommand, ClearEmptiesTheValueColumns) {
    calculated(kMaxPressures);
    ASSERT_TRUE(frameCommand()) << lastError();
    // Snapshot taken before clearing, to show that clearing leaves the comparison window as it
    // was.
    const zarvo::TextGrid comparison = frame.comparisonTable.texts();
    ASSERT_TRUE(click(&MainWindowModel::clearFrameTable));
    for (std::size_t c = 1; c <= 3; ++c) {
        EXPECT_EQ(frameColumn(c), Texts(10)) << "column " << c;
    }
    EXPECT_EQ(row(form.frameTable, 0), (Texts{"Зона", "kN/m2", "a[m]", "kN/m"}));
    // The header row and the zone letters in column 0 survive; only columns 1 to 3 are emptied.
    EXPECT_EQ(frameColumn(0), (Texts{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"}));
    // Only the main window's table.
    EXPECT_EQ(frame.comparisonTable.texts(), comparison);
}

// A successful swap writes both numbers back in their shortest form ("4.50" becomes "4.5", " 7.0"
// becomes "7"). When either field fails to parse, both fields keep their text, and the F-J field
// is never touched.
TEST_F(FrameCommand, SwapOfTheColumnSpacings) {
    const struct {
        const char* edit5;
        const char* edit6;
        bool ok;
        const char* newEdit5;
        const char* newEdit6;
    } cases[] = {
        {"6", "4.50", true, "4.5", "6"},
        {" 7.0", "3", true, "3", "7"},
        {"6", "abc", false, "6", "abc"},
        {"", "4", false, "", "4"},
    };
    for (const auto& c : cases) {
        form.spacingDE.setText(c.edit5);
        form.spacingABC.setText(c.edit6);
        form.spacingFJ.setText("2.50");
        EXPECT_EQ(click(&MainWindowModel::swapSpacings), c.ok) << c.edit5 << " / " << c.edit6;
        EXPECT_EQ(form.spacingDE.text(), c.newEdit5);
        EXPECT_EQ(form.spacingABC.text(), c.newEdit6);
        EXPECT_EQ(form.spacingFJ.text(), "2.50");
    }
}

} // namespace
} // namespace scheme_window_test
