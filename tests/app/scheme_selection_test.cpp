// The nine scheme buttons: what a selection shows, loads and resets, and
// what a missing coefficient file leaves behind.
#include "scheme_window_fixture.h"

#include <filesystem>
#include <string>

namespace scheme_window_test {
namespace {

const Texts kDefaultWallRow{"-1.2", "-0.8", "-0.5", "0.8", "-0.7"};
const Texts kHandEditedWallRow{"-1", "-1", "-1", "1", "-1"};

class SchemeSelection : public SchemeWindowTest {
protected:
    // Texts in every place a selection may or may not touch.
    void fillEverything() {
        setRow(form.wallCoefficients, kHandEditedWallRow);
        setRow(form.roofCoefficientRow, {"18", "r1", "r2", "r3", "r4", "r5"});
        setRow(form.upperBoundRow, {"30", "u1", "u2", "u3", "u4", "u5"});
        setRow(form.lowerBoundRow, {"15", "l1", "l2", "l3", "l4", "l5"});
        for (std::size_t r = 1; r <= 10; ++r) {
            for (std::size_t c = 1; c <= 3; ++c) {
                form.frameTable.setCell(c, r, "v");
            }
            for (std::size_t c = 1; c <= 5; ++c) {
                frame.comparisonTable.setCell(c, r + 1, "w");
            }
        }
        form.roofPitch.setText("27");
        form.hField.setText("7.5");
        form.wall0PressureA.setText("-0.66");
        form.coefficientSetChoice.setIndex(1);
        form.blockageChoice.setIndex(2);
    }

    void expectUntouchedBySelection() {
        EXPECT_EQ(row(form.upperBoundRow), (Texts{"30", "u1", "u2", "u3", "u4", "u5"}));
        EXPECT_EQ(row(form.lowerBoundRow), (Texts{"15", "l1", "l2", "l3", "l4", "l5"}));
        EXPECT_EQ(form.roofPitch.text(), "27");
        EXPECT_EQ(form.hField.text(), "7.5");
        EXPECT_EQ(form.wall0PressureA.text(), "-0.66");
        EXPECT_EQ(form.coefficientSetChoice.index(), 1);
        EXPECT_EQ(form.blockageChoice.index(), 2);
    }
};

TEST_F(SchemeSelection, EachButtonShowsLoadsAndResets) {
    const struct {
        int button;
        int scheme;
        const char* roofPage;
        const char* facadePage;
        const char* caption;
        const char* tableTitle;
        std::size_t tableRows;
        bool minMax;
        bool blockage;
        bool wallRow;
    } cases[] = {
        {1, 0, "1-W0", "Fasade0", "Избрана схема - Плосък покрив 0 градуса",
         "Плосък покрив, cpe,10", 23, false, false, true},
        {2, 1, "2-W90", "Fasade90", "Избрана схема - Плосък покрив 90 градуса",
         "Плосък покрив, cpe,10", 23, false, false, true},
        {3, 2, "3-W0", "Fasade0", "Избрана схема - Двускатен покрив 0 градуса",
         "Двускатен покрив θ=0°, cpe,10 - мин. и макс. стойности", 23, true, false, true},
        {4, 3, "4-W90", "Fasade90", "Избрана схема - Двускатен покрив 90 градуса",
         "Двускатен покрив θ=90°, cpe,10", 13, false, false, true},
        {5, 4, "5-W0", "Fasade0", "Избрана схема - Едноскатен покрив 0 градуса",
         "Едноскатен покрив θ=0°, cpe,10 - мин. и макс. стойности", 15, true, false, true},
        // The +90 button comes before the +180 one, their indexes the other
        // way round.
        {6, 6, "7-W90", "Fasade90", "Избрана схема - Едноскатен покрив 90 градуса",
         "Едноскатен покрив θ=90°, cpe,10", 9, false, false, true},
        {7, 5, "6-W180", "Fasade0", "Избрана схема - Едноскатен покрив 180 градуса",
         "Едноскатен покрив θ=180°, cpe,10", 9, false, false, true},
        {8, 7, "8-NAVES", "NAVES", "Избрана схема - Едноскатен навес",
         "Едноскатен навес, cp,net - всички варианти", 24, false, true, false},
        // Asked for as "9-NAVESD".
        {9, 8, "9-NavesD", "NAVES", "Избрана схема - Двускатен навес",
         "Двускатен навес, cp,net - всички варианти", 33, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("AdvToolBarButton" + std::to_string(c.button));
        fillEverything();
        // Another scheme first, so that nothing is left from start-up.
        ASSERT_TRUE(selectScheme(c.button == 4 ? 1 : 4));
        fillEverything();
        frame.show(zarvo::ShowMode::Modeless);

        ASSERT_TRUE(selectScheme(c.button)) << lastError();

        EXPECT_EQ(form.schemeIndex, c.scheme);
        EXPECT_EQ(form.roofPages.activePage(), c.roofPage);
        EXPECT_EQ(form.facadePages.activePage(), c.facadePage);
        EXPECT_EQ(form.schemeCaption.text(), c.caption);
        EXPECT_EQ(form.roofCoefficientTable.cell(0, 0), c.tableTitle);
        EXPECT_EQ(form.roofCoefficientTable.rows(), c.tableRows);
        EXPECT_EQ(form.roofCoefficientTable.cols(), 7u);
        EXPECT_EQ(form.coefficientSetChoice.enabled(), c.minMax);
        EXPECT_EQ(form.blockageChoice.enabled(), c.blockage);
        EXPECT_EQ(row(form.wallCoefficients), c.wallRow ? kDefaultWallRow : kHandEditedWallRow);

        EXPECT_EQ(row(form.roofCoefficientRow), Texts(6));
        EXPECT_EQ(column(form.frameTable, 0, 0, 10),
                  (Texts{"Зона", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J"}));
        for (std::size_t c2 = 1; c2 <= 3; ++c2) {
            EXPECT_EQ(column(form.frameTable, c2, 1, 10), Texts(10)) << "column " << c2;
        }
        EXPECT_EQ(row(form.frameTable, 0), (Texts{"Зона", "kN/m2", "a[m]", "kN/m"}));
        // The frame window is reset even while it is shown.
        EXPECT_EQ(frame.comparisonTable.texts(), freshComparisonTable());
        EXPECT_TRUE(frame.visible());
        expectUntouchedBySelection();
        EXPECT_TRUE(prompts.records().empty());
    }
}

TEST_F(SchemeSelection, TheSameButtonAgainReloadsItsTable) {
    ASSERT_TRUE(click(&zarvo::MainWindowModel::interpolateAutomatically)) << lastError();
    ASSERT_EQ(form.roofCoefficientTable.cell(0, 0),
              "Двускатен покрив θ=0°, cpe,10 - мин. стойности");
    setRow(form.wallCoefficients, kHandEditedWallRow);

    ASSERT_TRUE(selectScheme(3));
    EXPECT_EQ(form.roofCoefficientTable.cell(0, 0),
              "Двускатен покрив θ=0°, cpe,10 - мин. и макс. стойности");
    EXPECT_EQ(row(form.wallCoefficients), kDefaultWallRow);
    EXPECT_EQ(row(form.roofCoefficientRow), Texts(6));
    // The bounds of the interpolation stay.
    EXPECT_EQ(form.lowerBoundRow.cell(0, 0), "15");
    EXPECT_EQ(form.upperBoundRow.cell(0, 0), "30");
}

TEST_F(SchemeSelection, RadioGroupsKeepTheirItemWhileDisabled) {
    const struct {
        int button;
        bool minMaxEnabled;
        bool blockageEnabled;
    } steps[] = {{3, true, false}, {1, false, false}, {8, false, true},
                 {5, true, false}, {9, false, true},  {7, false, false}};
    form.coefficientSetChoice.setIndex(1);
    form.blockageChoice.setIndex(2);
    for (const auto& s : steps) {
        ASSERT_TRUE(selectScheme(s.button)) << lastError();
        EXPECT_EQ(form.coefficientSetChoice.enabled(), s.minMaxEnabled) << "button " << s.button;
        EXPECT_EQ(form.blockageChoice.enabled(), s.blockageEnabled) << "button " << s.button;
        EXPECT_EQ(form.coefficientSetChoice.index(), 1) << "button " << s.button;
        EXPECT_EQ(form.blockageChoice.index(), 2) << "button " << s.button;
    }
}

TEST_F(SchemeSelection, ACanopyKeepsTheBuildingsWallRow) {
    ASSERT_TRUE(selectScheme(5));
    setRow(form.wallCoefficients, kHandEditedWallRow);
    for (const int canopy : {8, 9}) {
        ASSERT_TRUE(selectScheme(canopy));
        EXPECT_EQ(row(form.wallCoefficients), kHandEditedWallRow) << "button " << canopy;
    }
    ASSERT_TRUE(selectScheme(2));
    EXPECT_EQ(row(form.wallCoefficients), kDefaultWallRow);
}

TEST_F(SchemeSelection, AMissingCoefficientFileStopsAfterEmptyingTheTables) {
    TempFolder empty;
    // Scheme 3 from the start-up state (scheme 2), with a data folder that
    // lacks its file.
    fillEverything();
    frame.comparisonTable.setCell(1, 2, "max run");
    useDataFolder(empty.path());

    EXPECT_FALSE(selectScheme(4));

    ASSERT_EQ(prompts.records().size(), 1u);
    EXPECT_EQ(prompts.records()[0].kind, zarvo::PromptRecord::Kind::Error);
    EXPECT_NE(lastError().find("roof angle 90 cpe10.xls"), std::string::npos) << lastError();
    // Steps 1 to 3 are done.
    EXPECT_EQ(dataFolder.current(), empty.path());
    EXPECT_EQ(form.roofPages.activePage(), "4-W90");
    EXPECT_EQ(form.facadePages.activePage(), "Fasade90");
    for (std::size_t r = 0; r < form.roofCoefficientTable.rows(); ++r) {
        EXPECT_EQ(row(form.roofCoefficientTable, r), Texts(form.roofCoefficientTable.cols()))
            << "row " << r;
    }
    EXPECT_EQ(row(form.roofCoefficientRow), Texts(6));
    // The rest keeps the previous scheme.
    EXPECT_EQ(form.schemeIndex, 2);
    EXPECT_EQ(form.schemeCaption.text(), "Избрана схема - Двускатен покрив 0 градуса");
    EXPECT_FALSE(form.coefficientSetChoice.enabled());
    EXPECT_FALSE(form.blockageChoice.enabled());
    EXPECT_EQ(row(form.wallCoefficients), kHandEditedWallRow);
    EXPECT_EQ(column(form.frameTable, 1, 1, 10), Texts(10, "v"));
    EXPECT_EQ(frame.comparisonTable.cell(1, 2), "max run");
    expectUntouchedBySelection();
}

TEST_F(SchemeSelection, TablesComeFromTheFolderNamedByZarvoPath) {
    TempFolder own;
    writeTable(own.path() / "roof flat cpe10.xls", {{"own flat table"},
                                                    {"", "α [°]", "F", "G", "H", "I", "-"},
                                                    {"edge", "0", "-1.5", "-1", "-0.5", "0.1", "0"},
                                                    {"source"}});
    // Start-up's setting does not count for the scheme buttons.
    settings.values["ZarvoP"] = own.path().string();
    ASSERT_TRUE(selectScheme(1)) << lastError();
    EXPECT_EQ(form.roofCoefficientTable.cell(0, 0), "Плосък покрив, cpe,10");

    // A setting naming no folder leaves the data folder as it was.
    useDataFolder(own.path() / "missing");
    ASSERT_TRUE(selectScheme(2)) << lastError();
    EXPECT_EQ(dataFolder.current(), std::filesystem::path(ZARVO_DATA_DIR));

    useDataFolder(own.path());
    ASSERT_TRUE(selectScheme(1)) << lastError();
    EXPECT_EQ(form.roofCoefficientTable.cell(0, 0), "own flat table");
    EXPECT_EQ(form.roofCoefficientTable.rows(), 4u);
    EXPECT_EQ(row(form.roofCoefficientTable, 2),
              (Texts{"edge", "0", "-1.5", "-1", "-0.5", "0.1", "0"}));
}

} // namespace
} // namespace scheme_window_test
