// The roof coefficient row: the bound picks, the manual and the automatic
// interpolation, the flat-roof pick and "Изчисти", on the generated data
// workbooks and on small workbooks made for the case.
#include "scheme_window_fixture.h"

#include "core/numbers.h"

#include <string>

namespace scheme_window_test {
namespace {

using zarvo::MainWindowModel;

const Texts kEmptyRow(6);

class Interpolation : public SchemeWindowTest {
protected:
    bool automatic() { return click(&MainWindowModel::interpolateAutomatically); }
    bool manual() { return click(&MainWindowModel::interpolateManually); }

    void pickBounds(std::string_view lowerLabel, std::string_view upperLabel) {
        currentTableRow(lowerLabel);
        ASSERT_TRUE(click(&MainWindowModel::chooseLowerBound));
        currentTableRow(upperLabel);
        ASSERT_TRUE(click(&MainWindowModel::chooseUpperBound));
    }

    // Selects scheme 5 (monopitch +180, no variants) with its table made
    // from `rows`, so the automatic interpolation uses the table as shown.
    void selectOwnTable(const std::vector<Texts>& rows) {
        writeTable(folder.path() / "roof single 180 cpe10.xls", rows);
        useDataFolder(folder.path());
        ASSERT_TRUE(selectScheme(7)) << lastError();
        ASSERT_EQ(form.schemeIndex, 5);
    }

    TempFolder folder;
};

const Texts kHeadings{"", "α [°]", "F", "G", "H", "-", "-"};

TEST_F(Interpolation, AutomaticFindsTheRowsAroundThePitch) {
    const struct {
        int button; // 0: the start-up state (scheme 2), first case only
        int minMax;
        int blockage;
        const char* alpha;
        const char* table; // title of the table used
        Texts lower;
        Texts upper;
        Texts result;
    } cases[] = {
        // At start-up coefficientSetChoice is disabled, yet its "Min" decides.
        {0,
         0,
         0,
         "18",
         "Двускатен покрив θ=0°, cpe,10 - мин. стойности",
         {"15", "-0.9", "-0.8", "-0.3", "-0.4", "-1"},
         {"30", "-0.5", "-0.5", "-0.2", "-0.4", "-0.5"},
         {"18", "-0.82", "-0.74", "-0.28", "-0.4", "-0.9"}},
        {3,
         1,
         0,
         "18",
         "Двускатен покрив θ=0°, cpe,10 - макс. стойности",
         {"15", "0.2", "0.2", "0.2", "0", "0"},
         {"30", "0.7", "0.7", "0.4", "0", "0"},
         {"18", "0.3", "0.3", "0.24", "0", "0"}},
        {3,
         0,
         0,
         "18.5",
         "Двускатен покрив θ=0°, cpe,10 - мин. стойности",
         {"15", "-0.9", "-0.8", "-0.3", "-0.4", "-1"},
         {"30", "-0.5", "-0.5", "-0.2", "-0.4", "-0.5"},
         {"18.5", "-0.81", "-0.73", "-0.28", "-0.4", "-0.88"}},
        {5,
         0,
         2,
         "22",
         "Едноскатен покрив θ=0°, cpe,10 - мин. стойности",
         {"15", "-0.9", "-0.8", "-0.3", "0", "0"},
         {"30", "-0.5", "-0.5", "-0.2", "0", "0"},
         {"22", "-0.71", "-0.66", "-0.25", "0", "0"}},
        {5,
         1,
         2,
         "22",
         "Едноскатен покрив θ=0°, cpe,10 - макс. стойности",
         {"15", "0.2", "0.2", "0.2", "0", "0"},
         {"30", "0.7", "0.7", "0.4", "0", "0"},
         {"22", "0.43", "0.43", "0.29", "0", "0"}},
        // Schemes without variants use the table shown, whatever the groups.
        {4,
         1,
         2,
         "18",
         "Двускатен покрив θ=90°, cpe,10",
         {"15", "-1.3", "-1.3", "-0.6", "-0.5", "0"},
         {"30", "-1.1", "-1.4", "-0.8", "-0.5", "0"},
         {"18", "-1.26", "-1.32", "-0.64", "-0.5", "0"}},
        {6,
         1,
         1,
         "18",
         "Едноскатен покрив θ=90°, cpe,10",
         {"15", "-2.4", "-1.9", "-0.8", "-0.7", "0"},
         {"30", "-2.1", "-1.5", "-1", "-0.8", "0"},
         {"18", "-2.34", "-1.82", "-0.84", "-0.72", "0"}},
        {7,
         1,
         1,
         "18",
         "Едноскатен покрив θ=180°, cpe,10",
         {"15", "-2.5", "-1.3", "-0.9", "0", "0"},
         {"30", "-1.1", "-0.8", "-0.8", "0", "0"},
         {"18", "-2.22", "-1.2", "-0.88", "0", "0"}},
        {8,
         1,
         0,
         "12",
         "Едноскатен навес, cp,net - макс. стойности, всяко φ",
         {"10", "1.2", "2.4", "1.6", "0", "0"},
         {"15", "1.4", "2.7", "1.8", "0", "0"},
         {"12", "1.28", "2.52", "1.68", "0", "0"}},
        {8,
         1,
         1,
         "12",
         "Едноскатен навес, cp,net - мин. стойности, φ=0",
         {"10", "-1.5", "-2", "-2.1", "0", "0"},
         {"15", "-1.8", "-2.4", "-2.5", "0", "0"},
         {"12", "-1.62", "-2.16", "-2.26", "0", "0"}},
        {8,
         1,
         2,
         "12",
         "Едноскатен навес, cp,net - мин. стойности, φ=1",
         {"10", "-2.1", "-2.6", "-2.7", "0", "0"},
         {"15", "-1.6", "-2.9", "-3", "0", "0"},
         {"12", "-1.9", "-2.72", "-2.82", "0", "0"}},
        {9,
         0,
         0,
         "12",
         "Двускатен навес, cp,net - макс. стойности, всяко φ",
         {"10", "0.7", "1.8", "1.4", "0.4", "0"},
         {"15", "0.9", "1.9", "1.4", "0.4", "0"},
         {"12", "0.78", "1.84", "1.4", "0.4", "0"}},
        {9,
         0,
         1,
         "12",
         "Двускатен навес, cp,net - мин. стойности, φ=0",
         {"10", "-0.7", "-1.5", "-1.4", "-1.4", "0"},
         {"15", "-0.9", "-1.7", "-1.4", "-1.8", "0"},
         {"12", "-0.78", "-1.58", "-1.4", "-1.56", "0"}},
        {9,
         0,
         2,
         "-7",
         "Двускатен навес, cp,net - мин. стойности, φ=1",
         {"-10", "-1.6", "-2.7", "-2.6", "-0.6", "0"},
         {"-5", "-1.5", "-2.4", "-2.4", "-0.6", "0"},
         {"-7", "-1.54", "-2.52", "-2.48", "-0.6", "0"}},
        // At a row's angle: that row's coefficients.
        {3,
         0,
         0,
         "30",
         "Двускатен покрив θ=0°, cpe,10 - мин. стойности",
         {"30", "-0.5", "-0.5", "-0.2", "-0.4", "-0.5"},
         {"45", "0", "0", "0", "-0.2", "-0.3"},
         {"30", "-0.5", "-0.5", "-0.2", "-0.4", "-0.5"}},
        {3,
         0,
         0,
         "-45",
         "Двускатен покрив θ=0°, cpe,10 - мин. стойности",
         {"-45", "-0.6", "-0.6", "-0.8", "-0.7", "-1"},
         {"-30", "-1.1", "-0.8", "-0.8", "-0.6", "-0.8"},
         {"-45", "-0.6", "-0.6", "-0.8", "-0.7", "-1"}},
        // At the angle of the last data row: bounds from the two last rows.
        {3,
         0,
         0,
         "75",
         "Двускатен покрив θ=0°, cpe,10 - мин. стойности",
         {"60", "0.7", "0.7", "0.7", "-0.2", "-0.3"},
         {"75", "0.8", "0.8", "0.8", "-0.2", "-0.3"},
         {"75", "0.8", "0.8", "0.8", "-0.2", "-0.3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("button " + std::to_string(c.button) + ", alpha " + c.alpha);
        if (c.button != 0) {
            ASSERT_TRUE(selectScheme(c.button)) << lastError();
        }
        form.coefficientSetChoice.setIndex(c.minMax);
        form.blockageChoice.setIndex(c.blockage);
        form.roofPitch.setText(c.alpha);

        ASSERT_TRUE(automatic()) << lastError();

        EXPECT_EQ(form.roofCoefficientTable.cell(0, 0), c.table);
        EXPECT_EQ(row(form.lowerBoundRow), c.lower);
        EXPECT_EQ(row(form.upperBoundRow), c.upper);
        EXPECT_EQ(row(form.roofCoefficientRow), c.result);
    }
}

TEST_F(Interpolation, AnotherVariantChoiceReloadsAndReplacesAllThreeRows) {
    ASSERT_TRUE(automatic()) << lastError();
    ASSERT_EQ(row(form.roofCoefficientRow),
              (Texts{"18", "-0.82", "-0.74", "-0.28", "-0.4", "-0.9"}));
    form.coefficientSetChoice.setIndex(1);
    ASSERT_TRUE(automatic()) << lastError();
    EXPECT_EQ(form.roofCoefficientTable.cell(0, 0),
              "Двускатен покрив θ=0°, cpe,10 - макс. стойности");
    EXPECT_EQ(row(form.lowerBoundRow), (Texts{"15", "0.2", "0.2", "0.2", "0", "0"}));
    EXPECT_EQ(row(form.upperBoundRow), (Texts{"30", "0.7", "0.7", "0.4", "0", "0"}));
    EXPECT_EQ(row(form.roofCoefficientRow), (Texts{"18", "0.3", "0.3", "0.24", "0", "0"}));
}

// EN gives no coefficient outside its tables: a pitch beyond the first or
// the last angle is refused with the table's range, the three rows empty.
TEST_F(Interpolation, AutomaticRefusesAPitchOutsideTheTable) {
    const struct {
        int button;
        int blockage;
        const char* alpha;
        const char* message;
    } cases[] = {
        {3, 0, "-50", "Таблицата е за α от -45° до 75°"},
        {3, 0, "75.5", "Таблицата е за α от -45° до 75°"},
        {4, 0, "100", "Таблицата е за α от -45° до 75°"},
        {5, 0, "80", "Таблицата е за α от 5° до 75°"},
        {7, 0, "1000", "Таблицата е за α от 5° до 75°"},
        {8, 0, "1000", "Таблицата е за α от 0° до 30°"},
        {8, 1, "-1", "Таблицата е за α от 0° до 30°"},
        {9, 2, "-21", "Таблицата е за α от -20° до 30°"},
        {9, 0, "31", "Таблицата е за α от -20° до 30°"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("button " + std::to_string(c.button) + ", alpha " + c.alpha);
        ASSERT_TRUE(selectScheme(c.button)) << lastError();
        form.blockageChoice.setIndex(c.blockage);
        form.roofPitch.setText(c.alpha);
        setRow(form.upperBoundRow, {"30", "1", "1", "1", "1", "1"});
        EXPECT_FALSE(automatic());
        EXPECT_EQ(lastError(), c.message);
        EXPECT_EQ(row(form.roofCoefficientRow), kEmptyRow);
        EXPECT_EQ(row(form.upperBoundRow), kEmptyRow);
        EXPECT_EQ(row(form.lowerBoundRow), kEmptyRow);
        EXPECT_EQ(form.forceCoefficientField.text(), "");
    }
}

// Table 7.4a, note 2: a pitched roof flatter than 5° takes the flat roof's
// data, so the automatic interpolation sends the user to the flat roof of the
// same wind direction. The canopies keep their own rows.
TEST_F(Interpolation, AutomaticSendsAnAlmostFlatPitchedRoofToTheFlatRoof) {
    const std::string flat0 =
        "При |α| < 5° покривът се изчислява като плосък: изберете „Плосък покрив 0“";
    const std::string flat90 =
        "При |α| < 5° покривът се изчислява като плосък: изберете „Плосък покрив +90“";
    const struct {
        int button;
        const char* alpha;
        std::string message; // empty: interpolated
    } cases[] = {
        {3, "0", flat0},  {3, "4.99", flat0}, {3, "-4.5", flat0}, {3, "5", ""}, {3, "-5", ""},
        {4, "2", flat90}, {5, "4", flat0},    {5, "-30", flat0},  {5, "5", ""}, {6, "0", flat90},
        {7, "3", flat0},  {9, "0", ""},       {8, "2", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("button " + std::to_string(c.button) + ", alpha " + c.alpha);
        ASSERT_TRUE(selectScheme(c.button)) << lastError();
        form.roofPitch.setText(c.alpha);
        if (c.message.empty()) {
            EXPECT_TRUE(automatic()) << lastError();
            EXPECT_EQ(form.roofCoefficientRow.cell(0, 0), c.alpha);
            continue;
        }
        EXPECT_FALSE(automatic());
        EXPECT_EQ(lastError(), c.message);
        EXPECT_EQ(row(form.roofCoefficientRow), kEmptyRow);
    }
}

TEST_F(Interpolation, AutomaticNeverReadsTheTablesLastRow) {
    // Rows 2-6; row 6 is the sheet's last used row, row 5 the last one a
    // bound can come from.
    selectOwnTable({{"own table"},
                    kHeadings,
                    {"5°", "5", "-1", "-1", "-1", "0", "0"},
                    {"15°", "15", "-0.5", "-0.5", "-0.5", "0", "0"},
                    {"30°", "30", "0", "0", "0", "0", "0"},
                    {"45°", "45", "0.5", "0.4", "0.3", "0", "0"},
                    {"60°", "60", "2", "2", "2", "2", "2"}});
    form.roofPitch.setText("45");
    ASSERT_TRUE(automatic()) << lastError();
    EXPECT_EQ(form.lowerBoundRow.cell(0, 0), "30");
    EXPECT_EQ(form.upperBoundRow.cell(0, 0), "45");
    EXPECT_EQ(row(form.roofCoefficientRow), (Texts{"45", "0.5", "0.4", "0.3", "0", "0"}));
    // The table ends at row 5 too: 50 is beyond it, although row 6 holds 60.
    form.roofPitch.setText("50");
    EXPECT_FALSE(automatic());
    EXPECT_EQ(lastError(), "Таблицата е за α от 5° до 45°");
}

TEST_F(Interpolation, AutomaticNeedsATableOfFiveRows) {
    const Texts first{"5°", "5", "-1", "-1", "-1", "0", "0"};
    const Texts second{"15°", "15", "-0.5", "-0.5", "-0.5", "0", "0"};
    form.roofPitch.setText("18");

    selectOwnTable({{"four rows"}, kHeadings, first, second});
    EXPECT_FALSE(automatic());
    EXPECT_EQ(lastError(), "'' is not a valid floating point value");
    EXPECT_EQ(row(form.roofCoefficientRow), (Texts{"18", "", "", "", "", ""}));
    EXPECT_EQ(row(form.upperBoundRow), kEmptyRow);
    EXPECT_EQ(row(form.lowerBoundRow), kEmptyRow);

    selectOwnTable({{"five rows"}, kHeadings, first, second, {"source"}});
    form.roofPitch.setText("12");
    ASSERT_TRUE(automatic()) << lastError();
    EXPECT_EQ(row(form.roofCoefficientRow), (Texts{"12", "-0.65", "-0.65", "-0.65", "0", "0"}));
}

TEST_F(Interpolation, TableAnglesWithDecimalsStopOnlyTheAutomaticInterpolation) {
    selectOwnTable({{"own table"},
                    kHeadings,
                    {"5°", "5", "-1", "-1", "-1", "0", "0"},
                    {"10°", "10", "-0.8", "-0.8", "-0.8", "0", "0"},
                    {"12.5°", "12.5", "-0.6", "-0.6", "-0.6", "0", "0"},
                    {"20°", "20", "-0.2", "-0.2", "-0.2", "0", "0"},
                    {"30°", "30", "0", "0", "0", "0", "0"},
                    {"source"}});
    form.roofPitch.setText("18");
    EXPECT_FALSE(automatic());
    EXPECT_EQ(lastError(), "'12.5' is not a valid integer value");
    // The lower bound pass had taken the rows before the faulty one.
    EXPECT_EQ(row(form.lowerBoundRow), (Texts{"10", "-0.8", "-0.8", "-0.8", "0", "0"}));
    EXPECT_EQ(row(form.upperBoundRow), kEmptyRow);
    EXPECT_EQ(row(form.roofCoefficientRow), kEmptyRow);

    pickBounds("12.5°", "20°");
    ASSERT_TRUE(manual()) << lastError();
    EXPECT_EQ(row(form.roofCoefficientRow), (Texts{"18", "-0.31", "-0.31", "-0.31", "", ""}));
}

TEST_F(Interpolation, SameAngleBoundsAreADivisionError) {
    selectOwnTable({{"own table"},
                    kHeadings,
                    {"5°", "5", "-1", "-1", "-1", "0", "0"},
                    {"15° a", "15", "-0.5", "-0.5", "-0.5", "0", "0"},
                    {"15° b", "15", "0.5", "0.5", "0.5", "0", "0"},
                    {"source"}});
    // At the bounds' own angle the rise is 0 too: 0 / 0.
    form.roofPitch.setText("15");
    EXPECT_FALSE(automatic());
    EXPECT_EQ(lastError(), zarvo::kInvalidOperation);
    EXPECT_EQ(row(form.lowerBoundRow).front(), "15");
    EXPECT_EQ(row(form.upperBoundRow).front(), "15");
    EXPECT_EQ(row(form.roofCoefficientRow), (Texts{"15", "", "", "", "", ""}));
    form.roofPitch.setText("18");

    const struct {
        const char* lower;
        const char* upper;
        std::string_view message;
    } picks[] = {
        {"15° a", "15° b", zarvo::kDivisionByZero},
        // The same row twice: 0 / 0.
        {"15° a", "15° a", zarvo::kInvalidOperation},
    };
    for (const auto& p : picks) {
        pickBounds(p.lower, p.upper);
        setRow(form.roofCoefficientRow, {"", "typed", "typed", "typed", "typed", "typed"});
        EXPECT_FALSE(manual());
        EXPECT_EQ(lastError(), p.message) << p.lower << " / " << p.upper;
        EXPECT_EQ(row(form.roofCoefficientRow),
                  (Texts{"18", "typed", "typed", "typed", "typed", "typed"}));
    }
}

TEST_F(Interpolation, AutomaticWithAMissingVariantFileStopsWithEmptyRows) {
    std::filesystem::copy_file(std::filesystem::path(ZARVO_DATA_DIR) / "roof single 0 cpe10.xls",
                               folder.path() / "roof single 0 cpe10.xls");
    useDataFolder(folder.path());
    ASSERT_TRUE(selectScheme(5)) << lastError();
    setRow(form.roofCoefficientRow, {"1", "2", "3", "4", "5", "6"});
    setRow(form.upperBoundRow, {"1", "2", "3", "4", "5", "6"});
    setRow(form.lowerBoundRow, {"1", "2", "3", "4", "5", "6"});

    EXPECT_FALSE(automatic());
    EXPECT_NE(lastError().find("roof single 0 cpe10-min.xls"), std::string::npos) << lastError();
    EXPECT_EQ(row(form.roofCoefficientRow), kEmptyRow);
    EXPECT_EQ(row(form.upperBoundRow), kEmptyRow);
    EXPECT_EQ(row(form.lowerBoundRow), kEmptyRow);
    EXPECT_EQ(form.roofCoefficientTable.cell(0, 0),
              "Едноскатен покрив θ=0°, cpe,10 - мин. и макс. стойности");
}

TEST_F(Interpolation, AutomaticWithAPitchThatIsNoNumber) {
    form.roofPitch.setText("18°");
    setRow(form.roofCoefficientRow, {"1", "2", "3", "4", "5", "6"});
    EXPECT_FALSE(automatic());
    EXPECT_EQ(lastError(), "'18°' is not a valid floating point value");
    EXPECT_EQ(row(form.roofCoefficientRow), kEmptyRow);
    // The variant was loaded before the pitch was read.
    EXPECT_EQ(form.roofCoefficientTable.cell(0, 0),
              "Двускатен покрив θ=0°, cpe,10 - мин. стойности");
}

TEST_F(Interpolation, ManualComputesEveryCellTheSchemeUses) {
    const struct {
        int button; // 0: the start-up state (scheme 2)
        const char* lower;
        const char* upper;
        const char* alpha;
        Texts result;
    } cases[] = {
        // Zones I and J are 0 in both "max" rows and still computed.
        {0, "15° макс", "30° макс", "18", {"18", "0.3", "0.3", "0.24", "0", "0"}},
        {0, "15° мин", "30° мин", "18", {"18", "-0.82", "-0.74", "-0.28", "-0.4", "-0.9"}},
        {0, "30° мин", "15° мин", "18", {"18", "-0.82", "-0.74", "-0.28", "-0.4", "-0.9"}},
        {0, "60° мин", "75° мин", "80", {"80", "0.83", "0.83", "0.83", "-0.2", "-0.3"}},
        // Cells beyond the scheme's zones: a zero bound leaves them empty.
        {5, "15° мин", "30° мин", "22", {"22", "-0.71", "-0.66", "-0.25", "", ""}},
        {4, "15°", "30°", "18", {"18", "-1.26", "-1.32", "-0.64", "-0.5", ""}},
        {6, "15°", "30°", "18", {"18", "-2.34", "-1.82", "-0.84", "-0.72", ""}},
        {8, "10° φ=0", "15° φ=0", "12", {"12", "-1.62", "-2.16", "-2.26", "", ""}},
        {9, "10° макс", "15° макс", "12", {"12", "0.78", "1.84", "1.4", "0.4", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("button " + std::to_string(c.button) + ", " + c.lower + " / " + c.upper);
        if (c.button != 0) {
            ASSERT_TRUE(selectScheme(c.button)) << lastError();
        }
        form.roofPitch.setText(c.alpha);
        pickBounds(c.lower, c.upper);
        ASSERT_TRUE(manual()) << lastError();
        EXPECT_EQ(row(form.roofCoefficientRow), c.result);
    }
}

TEST_F(Interpolation, ManualKeepsTheZeroRuleForCellsTheSchemeDoesNotUse) {
    ASSERT_TRUE(selectScheme(5)); // scheme 4 reads cells 1 to 3
    const struct {
        const char* upper4;
        const char* lower4;
        const char* cell4;
    } cases[] = {
        {"0.5", "0.7", "0.66"},
        {"0", "0.7", "kept"},
        {"0.5", "0", "kept"},
        {"0", "0", "kept"},
    };
    for (const auto& c : cases) {
        setRow(form.upperBoundRow, {"30", "1", "1", "1", c.upper4, "0"});
        setRow(form.lowerBoundRow, {"15", "1", "1", "1", c.lower4, "0"});
        setRow(form.roofCoefficientRow, {"", "", "", "", "kept", "kept"});
        ASSERT_TRUE(manual()) << lastError();
        EXPECT_EQ(row(form.roofCoefficientRow), (Texts{"18", "1", "1", "1", c.cell4, "kept"}))
            << c.upper4 << " / " << c.lower4;
    }
}

TEST_F(Interpolation, ManualConversionErrorsKeepWhatWasWritten) {
    const struct {
        const char* alpha;
        Texts upper;
        Texts lower;
        std::string message;
        Texts result;
    } cases[] = {
        {"abc",
         {"30", "1", "1", "1", "1", "1"},
         {"15", "1", "1", "1", "1", "1"},
         "'abc' is not a valid floating point value",
         {"old", "old", "old", "old", "old", "old"}},
        {"18",
         kEmptyRow,
         kEmptyRow,
         "'' is not a valid floating point value",
         {"18", "old", "old", "old", "old", "old"}},
        {"18",
         {"30", "1", "1", "x", "1", "1"},
         {"15", "1", "1", "1", "1", "1"},
         "'x' is not a valid floating point value",
         {"18", "1", "1", "old", "old", "old"}},
    };
    for (const auto& c : cases) {
        form.roofPitch.setText(c.alpha);
        setRow(form.upperBoundRow, c.upper);
        setRow(form.lowerBoundRow, c.lower);
        setRow(form.roofCoefficientRow, Texts(6, "old"));
        EXPECT_FALSE(manual());
        EXPECT_EQ(lastError(), c.message);
        EXPECT_EQ(row(form.roofCoefficientRow), c.result) << c.message;
    }
}

TEST_F(Interpolation, BoundPicksEmptyTheRowAndFillOneBound) {
    setRow(form.roofCoefficientRow, {"18", "1", "2", "3", "4", "5"});
    setRow(form.upperBoundRow, {"u", "u", "u", "u", "u", "u"});
    currentTableRow("-5° макс");
    ASSERT_TRUE(click(&MainWindowModel::chooseLowerBound));
    EXPECT_EQ(row(form.roofCoefficientRow), kEmptyRow);
    EXPECT_EQ(row(form.lowerBoundRow), (Texts{"-5", "-2.3", "-1.2", "-0.8", "0.2", "0.2"}));
    EXPECT_EQ(row(form.upperBoundRow), Texts(6, "u"));

    // Any row can be picked, a heading row too.
    form.roofCoefficientTable.setRow(1);
    setRow(form.roofCoefficientRow, {"18", "1", "2", "3", "4", "5"});
    ASSERT_TRUE(click(&MainWindowModel::chooseUpperBound));
    EXPECT_EQ(row(form.roofCoefficientRow), kEmptyRow);
    EXPECT_EQ(row(form.upperBoundRow), (Texts{"α [°]", "F", "G", "H", "I", "J"}));
    EXPECT_EQ(row(form.lowerBoundRow), (Texts{"-5", "-2.3", "-1.2", "-0.8", "0.2", "0.2"}));
}

TEST_F(Interpolation, FlatRoofPickTakesOneRowWithoutPitch) {
    ASSERT_TRUE(selectScheme(1));
    setRow(form.roofCoefficientRow, {"18", "1", "2", "3", "4", "5"});
    setRow(form.upperBoundRow, Texts(6, "u"));
    currentTableRow("Остри ръбове, I=-0.2");
    ASSERT_TRUE(click(&MainWindowModel::chooseFlatRoofRow));
    EXPECT_EQ(row(form.roofCoefficientRow), (Texts{"", "-1.8", "-1.2", "-0.7", "-0.2", "0"}));
    EXPECT_EQ(row(form.upperBoundRow), Texts(6, "u"));

    form.roofCoefficientTable.setRow(1);
    ASSERT_TRUE(click(&MainWindowModel::chooseFlatRoofRow));
    EXPECT_EQ(row(form.roofCoefficientRow), (Texts{"", "F", "G", "H", "I", "-"}));
}

TEST_F(Interpolation, ClearEmptiesTheThreeRows) {
    ASSERT_TRUE(automatic()) << lastError();
    const zarvo::TextGrid table = form.roofCoefficientTable.texts();
    ASSERT_TRUE(click(&MainWindowModel::clearRoofRows));
    EXPECT_EQ(row(form.roofCoefficientRow), kEmptyRow);
    EXPECT_EQ(row(form.upperBoundRow), kEmptyRow);
    EXPECT_EQ(row(form.lowerBoundRow), kEmptyRow);
    EXPECT_EQ(form.roofCoefficientTable.texts(), table);
}

} // namespace
} // namespace scheme_window_test
