// The coefficients beyond cpe,10 in the main window: the loaded-area choice
// (cpe,1 and tables for A m²) with its wall row and windward wall, the
// canopy's blockage φ, and the canopy's force coefficient cf with cf * qp.
// Every expected value is worked by hand from the shipped tables.
#include "scheme_window_fixture.h"

#include "schemes/blended_tables.h"

namespace {

using namespace scheme_window_test;
using zarvo::MainWindowModel;

constexpr int kCpe10 = 0;
constexpr int kCpe1 = 1;
constexpr int kArea = 2;

class LoadedArea : public SchemeWindowTest {
protected:
    bool chooseArea(int item, const std::string& area = "10") {
        form.cpeChoice.setIndex(item);
        form.loadedAreaField.setText(area);
        return click(&MainWindowModel::chooseLoadedArea);
    }
    Texts wallRow() const { return row(form.wallCoefficients); }
};

// The window opens on the duopitch roof at 0°, pitch 18, the "Min" tables.
struct AreaCase {
    const char* name;
    int item;
    const char* area;
    const char* title;     // of the table shown after the choice
    Texts wall;            // the default wall row A to E
    Texts lowerAt18;       // the 15° row the automatic interpolation takes
    Texts rowAt18;         // the interpolated row at 18°
    const char* windwardD; // cpe of wall D after a calculation (h/d = 0.5)
};

void PrintTo(const AreaCase& c, std::ostream* os) {
    *os << c.name;
}

const AreaCase kAreaCases[] = {
    {"Cpe10",
     kCpe10,
     "10",
     "Двускатен покрив θ=0°, cpe,10 - мин. и макс. стойности",
     {"-1.2", "-0.8", "-0.5", "0.8", "-0.7"},
     {"15", "-0.9", "-0.8", "-0.3", "-0.4", "-1"},
     {"18", "-0.82", "-0.74", "-0.28", "-0.4", "-0.9"},
     "0.73"},
    {"Cpe1",
     kCpe1,
     "10",
     "Двускатен покрив θ=0°, cpe,1 - мин. и макс. стойности",
     {"-1.4", "-1.1", "-0.5", "0.8", "-0.7"},
     {"15", "-2", "-1.5", "-0.3", "-0.4", "-1.5"},
     {"18", "-1.9", "-1.5", "-0.28", "-0.4", "-1.3"},
     "1"},
    // log10 4 = 0.60206: F at 15° is -2 + 1.1 * 0.60206 = -1.3377.
    {"FourSquareMetres",
     kArea,
     "4",
     "Двускатен покрив θ=0°, cpe, A = 4 m² - мин. и макс. стойности",
     {"-1.28", "-0.92", "-0.5", "0.8", "-0.7"},
     {"15", "-1.34", "-1.08", "-0.3", "-0.4", "-1.2"},
     {"18", "-1.25", "-1.04", "-0.28", "-0.4", "-1.06"},
     "0.84"},
    // A at or below 1 m² is cpe,1, at or above 10 m² cpe,10.
    {"HalfASquareMetre",
     kArea,
     "0.5",
     "Двускатен покрив θ=0°, cpe, A = 0.5 m² - мин. и макс. стойности",
     {"-1.4", "-1.1", "-0.5", "0.8", "-0.7"},
     {"15", "-2", "-1.5", "-0.3", "-0.4", "-1.5"},
     {"18", "-1.9", "-1.5", "-0.28", "-0.4", "-1.3"},
     "1"},
    {"TwentyFiveSquareMetres",
     kArea,
     "25",
     "Двускатен покрив θ=0°, cpe, A = 25 m² - мин. и макс. стойности",
     {"-1.2", "-0.8", "-0.5", "0.8", "-0.7"},
     {"15", "-0.9", "-0.8", "-0.3", "-0.4", "-1"},
     {"18", "-0.82", "-0.74", "-0.28", "-0.4", "-0.9"},
     "0.73"},
};

class LoadedAreaChoice : public LoadedArea, public testing::WithParamInterface<AreaCase> {};

TEST_P(LoadedAreaChoice, DecidesTheTableTheWallRowTheInterpolationAndWallD) {
    const AreaCase& c = GetParam();
    ASSERT_TRUE(chooseArea(c.item, c.area)) << lastError();
    EXPECT_EQ(form.roofCoefficientTable.cell(0, 0), c.title);
    EXPECT_EQ(wallRow(), c.wall);

    ASSERT_TRUE(click(&MainWindowModel::interpolateAutomatically)) << lastError();
    EXPECT_EQ(row(form.lowerBoundRow), c.lowerAt18);
    EXPECT_EQ(row(form.roofCoefficientRow), c.rowAt18);

    ASSERT_TRUE(click(&MainWindowModel::calculate)) << lastError();
    EXPECT_EQ(form.wallCoefficients.cell(3, 0), c.windwardD);
    // E is the same for every loaded area.
    EXPECT_EQ(form.wallCoefficients.cell(4, 0), "-0.37");
}

INSTANTIATE_TEST_SUITE_P(Choices, LoadedAreaChoice, testing::ValuesIn(kAreaCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoadedArea, TheFlatRoofPickWorksOnTheTableShown) {
    ASSERT_TRUE(selectScheme(1)) << lastError();
    ASSERT_TRUE(chooseArea(kArea, "4")) << lastError();
    // Sharp eaves: cpe,1 F -2.5, G -2, H -1.2, I 0.2; cpe,10 -1.8, -1.2, -0.7, 0.2.
    currentTableRow("Остри ръбове, I=+0.2");
    ASSERT_TRUE(click(&MainWindowModel::chooseFlatRoofRow)) << lastError();
    EXPECT_EQ(row(form.roofCoefficientRow), (Texts{"", "-2.08", "-1.52", "-0.9", "0.2", "0"}));
}

TEST_F(LoadedArea, TheAreaSetAfterTheChoiceIsTheOneTheInterpolationTakes) {
    ASSERT_TRUE(chooseArea(kArea, "10")) << lastError();
    form.loadedAreaField.setText("4");
    ASSERT_TRUE(click(&MainWindowModel::interpolateAutomatically)) << lastError();
    EXPECT_EQ(row(form.roofCoefficientRow),
              (Texts{"18", "-1.25", "-1.04", "-0.28", "-0.4", "-1.06"}));
}

// The wall row and the roof table the program wrote follow the area in the
// field whenever the interpolation or the calculation reads it, in whatever
// order the area was typed and chosen; what the user typed stays.
TEST_F(LoadedArea, TheProgramsOwnRowsFollowTheAreaWhateverTheOrderOfClicks) {
    const Texts wallsAt4{"-1.28", "-0.92", "-0.5", "0.84", "-0.7"};
    const Texts roofAt4{"18", "-1.25", "-1.04", "-0.28", "-0.4", "-1.06"};
    const auto calculate = [&] {
        ASSERT_TRUE(click(&MainWindowModel::calculate)) << lastError();
        // E is recomputed by every run; A to D are what the test looks at.
        form.wallCoefficients.setCell(4, 0, "-0.7");
    };

    // The area typed first, then "A =".
    ASSERT_TRUE(chooseArea(kArea, "4")) << lastError();
    ASSERT_TRUE(click(&MainWindowModel::interpolateAutomatically)) << lastError();
    calculate();
    const Texts typedFirst = wallRow();
    EXPECT_EQ(typedFirst, wallsAt4);
    EXPECT_EQ(row(form.roofCoefficientRow), roofAt4);
    const std::string zoneF = form.duopitch0PressureF.text();

    // "A =" first, the area typed afterwards.
    ASSERT_TRUE(selectScheme(3)) << lastError();
    ASSERT_TRUE(chooseArea(kArea, "10")) << lastError();
    form.loadedAreaField.setText("4");
    ASSERT_TRUE(click(&MainWindowModel::interpolateAutomatically)) << lastError();
    calculate();
    EXPECT_EQ(wallRow(), typedFirst);
    EXPECT_EQ(row(form.roofCoefficientRow), roofAt4);
    EXPECT_EQ(form.duopitch0PressureF.text(), zoneF);

    // The area changed between two calculations: no new interpolation.
    form.loadedAreaField.setText("25");
    calculate();
    EXPECT_EQ(wallRow(), (Texts{"-1.2", "-0.8", "-0.5", "0.73", "-0.7"}));
    EXPECT_EQ(row(form.roofCoefficientRow),
              (Texts{"18", "-0.82", "-0.74", "-0.28", "-0.4", "-0.9"}));

    // A cell the user typed stays; the others follow.
    form.wallCoefficients.setCell(0, 0, "-1.5");
    form.roofCoefficientRow.setCell(1, 0, "-2");
    form.loadedAreaField.setText("4");
    calculate();
    EXPECT_EQ(wallRow(), (Texts{"-1.5", "-0.92", "-0.5", "0.84", "-0.7"}));
    EXPECT_EQ(row(form.roofCoefficientRow), (Texts{"18", "-2", "-0.74", "-0.28", "-0.4", "-0.9"}));
}

TEST_F(LoadedArea, TheFlatRoofRowPickedFollowsTheAreaTypedAfterIt) {
    ASSERT_TRUE(selectScheme(1)) << lastError();
    ASSERT_TRUE(chooseArea(kArea, "10")) << lastError();
    currentTableRow("Остри ръбове, I=+0.2");
    ASSERT_TRUE(click(&MainWindowModel::chooseFlatRoofRow)) << lastError();
    ASSERT_EQ(row(form.roofCoefficientRow), (Texts{"", "-1.8", "-1.2", "-0.7", "0.2", "0"}));
    form.loadedAreaField.setText("4");
    ASSERT_TRUE(click(&MainWindowModel::calculate)) << lastError();
    EXPECT_EQ(row(form.roofCoefficientRow), (Texts{"", "-2.08", "-1.52", "-0.9", "0.2", "0"}));
    EXPECT_EQ(form.roofCoefficientTable.cell(0, 0), "Плосък покрив, cpe, A = 4 m²");
}

TEST_F(LoadedArea, AnAreaThatIsNoPositiveNumberIsRefusedAndChangesNothing) {
    struct Case {
        const char* area;
        std::string message;
    };
    const Case cases[] = {{"abc", "'abc' is not a valid floating point value"},
                          {"0", std::string(zarvo::schemes::kAreaNotPositive)},
                          {"-2", std::string(zarvo::schemes::kAreaNotPositive)}};
    ASSERT_TRUE(click(&MainWindowModel::interpolateAutomatically)) << lastError();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area);
        const zarvo::TextGrid table = form.roofCoefficientTable.texts();
        const Texts wall = wallRow();
        EXPECT_FALSE(chooseArea(kArea, c.area));
        EXPECT_EQ(lastError(), c.message);
        EXPECT_EQ(form.roofCoefficientTable.texts(), table);
        EXPECT_EQ(wallRow(), wall);
        // The calculation stops at wall D with the same message.
        EXPECT_FALSE(click(&MainWindowModel::calculate));
        EXPECT_EQ(lastError(), c.message);
    }
}

TEST_F(LoadedArea, CanopiesIgnoreTheChoiceAndBuildingsEnableIt) {
    ASSERT_TRUE(selectScheme(8)) << lastError();
    EXPECT_FALSE(form.cpeChoice.enabled());
    EXPECT_FALSE(form.loadedAreaField.enabled());
    EXPECT_TRUE(form.blockageField.enabled());
    EXPECT_TRUE(form.forceCoefficientField.enabled());
    const zarvo::TextGrid table = form.roofCoefficientTable.texts();
    ASSERT_TRUE(chooseArea(kCpe1)) << lastError();
    EXPECT_EQ(form.roofCoefficientTable.texts(), table);

    ASSERT_TRUE(selectScheme(5)) << lastError();
    EXPECT_TRUE(form.cpeChoice.enabled());
    EXPECT_FALSE(form.blockageField.enabled());
    EXPECT_FALSE(form.forceCoefficientField.enabled());
    // The choice stays: the selected scheme loads its cpe,1 table.
    EXPECT_EQ(form.roofCoefficientTable.cell(0, 0),
              "Едноскатен покрив θ=0°, cpe,1 - мин. и макс. стойности");
}

// --- Canopies: blockage φ and the overall force coefficient cf

struct CanopyCase {
    const char* name;
    int button;
    int blockageItem;
    const char* phi;
    const char* alpha;
    Texts rowAtAlpha; // the interpolated coefficient row
    const char* cf;
    const char* cfTimesQp; // qp is 0.5
};

void PrintTo(const CanopyCase& c, std::ostream* os) {
    *os << c.name;
}

const CanopyCase kCanopyCases[] = {
    // cf max 0.7 at 15°, 0.8 at 20°.
    {"MonopitchMaximum",
     8,
     0,
     "0.5",
     "18",
     {"18", "1.58", "2.82", "1.98", "0", "0"},
     "0.76",
     "0.38"},
    // φ = 0.3 from "fi 0" and "fi 1": A at 15° is -1.8 + 0.3 * 0.2 = -1.74,
    // at 20° -2.2 + 0.3 * 0.6 = -2.02; cf -1.19 and -1.33.
    {"MonopitchAtThreeTenths",
     8,
     3,
     "0.3",
     "18",
     {"18", "-1.91", "-2.72", "-2.82", "0", "0"},
     "-1.27",
     "-0.64"},
    {"MonopitchNoBlockageAtATablePitch",
     8,
     1,
     "0.5",
     "10",
     {"10", "-1.5", "-2", "-2.1", "0", "0"},
     "-0.9",
     "-0.45"},
    {"MonopitchFullBlockageEqualsPhiOne",
     8,
     3,
     "1",
     "10",
     {"10", "-2.1", "-2.6", "-2.7", "0", "0"},
     "-1.4",
     "-0.7"},
    // cf max 0.4 at 15°, 0.6 at 20°.
    {"DuopitchMaximum",
     9,
     0,
     "0.5",
     "18",
     {"18", "1.02", "1.9", "1.46", "0.4", "0"},
     "0.52",
     "0.26"},
    {"DuopitchFullBlockageAtATablePitch",
     9,
     2,
     "0.5",
     "-10",
     {"-10", "-1.6", "-2.7", "-2.6", "-0.6", "0"},
     "-1.4",
     "-0.7"},
};

class CanopyWindow : public SchemeWindowTest {};

class CanopyForce : public SchemeWindowTest, public testing::WithParamInterface<CanopyCase> {};

TEST_P(CanopyForce, AutomaticInterpolationGivesTheRowAndCfAndTheRunCfTimesQp) {
    const CanopyCase& c = GetParam();
    ASSERT_TRUE(selectScheme(c.button)) << lastError();
    form.blockageChoice.setIndex(c.blockageItem);
    form.blockageField.setText(c.phi);
    form.roofPitch.setText(c.alpha);
    ASSERT_TRUE(click(&MainWindowModel::interpolateAutomatically)) << lastError();
    EXPECT_EQ(row(form.roofCoefficientRow), c.rowAtAlpha);
    EXPECT_EQ(form.forceCoefficientField.text(), c.cf);

    ASSERT_TRUE(click(&MainWindowModel::calculate)) << lastError();
    ASSERT_EQ(form.resultsGrid.cell(5, 2), "0.5");
    EXPECT_EQ(form.forcePressureField.text(), c.cfTimesQp);
}

INSTANTIATE_TEST_SUITE_P(Canopies, CanopyForce, testing::ValuesIn(kCanopyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CanopyWindow, CfTimesQpIsRoundedToTwoDecimalsAndEmptyWithoutCf) {
    ASSERT_TRUE(selectScheme(8)) << lastError();
    setRow(form.roofCoefficientRow, {"18", "0.5", "1.2", "1.3"});
    form.forceCoefficientField.setText("1.3");
    ASSERT_TRUE(click(&MainWindowModel::calculate)) << lastError();
    ASSERT_EQ(form.resultsGrid.cell(5, 2), "0.5");
    EXPECT_EQ(form.forcePressureField.text(), "0.65");

    form.forceCoefficientField.setText("");
    ASSERT_TRUE(click(&MainWindowModel::calculate)) << lastError();
    EXPECT_EQ(form.forcePressureField.text(), "");

    // A cf that is no number stops the run after the zones.
    form.forceCoefficientField.setText("x");
    EXPECT_FALSE(click(&MainWindowModel::calculate));
    EXPECT_EQ(lastError(), "'x' is not a valid floating point value");
    EXPECT_FALSE(form.monopitchCanopyPressureA.text().empty());
    EXPECT_EQ(form.forcePressureField.text(), "");
}

TEST_F(CanopyWindow, ManualInterpolationTakesCfBetweenThePitchesOfItsRows) {
    ASSERT_TRUE(selectScheme(8)) << lastError();
    currentTableRow("15° макс");
    ASSERT_TRUE(click(&MainWindowModel::chooseLowerBound)) << lastError();
    currentTableRow("20° макс");
    ASSERT_TRUE(click(&MainWindowModel::chooseUpperBound)) << lastError();
    ASSERT_TRUE(click(&MainWindowModel::interpolateManually)) << lastError();
    EXPECT_EQ(form.forceCoefficientField.text(), "0.76");

    // Bound rows of pitches the cf table lacks: the row stands, cf says why.
    setRow(form.lowerBoundRow, {"12", "0.6", "1.4", "1.8"});
    EXPECT_FALSE(click(&MainWindowModel::interpolateManually));
    EXPECT_EQ(lastError(), "Таблицата на cf няма ред за ъгъл 12°");
}

TEST_F(CanopyWindow, ABlockageOutsideZeroToOneIsRefused) {
    ASSERT_TRUE(selectScheme(9)) << lastError();
    form.blockageChoice.setIndex(3);
    for (const char* phi : {"-0.1", "1.5"}) {
        form.blockageField.setText(phi);
        EXPECT_FALSE(click(&MainWindowModel::interpolateAutomatically)) << phi;
        EXPECT_EQ(lastError(), zarvo::schemes::kBlockageOutOfRange);
    }
    form.blockageField.setText("fi");
    EXPECT_FALSE(click(&MainWindowModel::interpolateAutomatically));
    EXPECT_EQ(lastError(), "'fi' is not a valid floating point value");
}

TEST_F(CanopyWindow, SelectingASchemeEmptiesCfAndItsPressure) {
    ASSERT_TRUE(selectScheme(8)) << lastError();
    ASSERT_TRUE(click(&MainWindowModel::interpolateAutomatically)) << lastError();
    ASSERT_TRUE(click(&MainWindowModel::calculate)) << lastError();
    ASSERT_FALSE(form.forcePressureField.text().empty());
    ASSERT_TRUE(selectScheme(9)) << lastError();
    EXPECT_EQ(form.forceCoefficientField.text(), "");
    EXPECT_EQ(form.forcePressureField.text(), "");
}

} // namespace
