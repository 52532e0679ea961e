// How a calculation run ends early: the message when no roof coefficients
// are chosen, and the conversion and floating-point errors, each with what
// the run had written before it stopped.
#include "calculation_fixture.h"

namespace calculation_test {
namespace {

using zarvo::PromptRecord;

const std::vector<std::string> kDuopitchRow{"15", "-0.9", "-0.8", "-0.3", "-0.4", "-1.0"};
const std::vector<std::string> kFlatRow{"", "-1.8", "-1.2", "-0.7", "0.2", ""};
const std::vector<std::string> kDefaultWalls{"-1.2", "-0.8", "-0.5", "0.8", "-0.7"};
const std::vector<std::string> kOldFrame(10, "old");

// --- The check of the roof coefficient row

struct CheckCase {
    const char* name;
    int scheme;
    std::vector<std::string> roofRow;
    const char* message;
};

const CheckCase kChecks[] = {
    // The flat roof has no pitch: cell 1 is checked, cell 0 does not count.
    {"FlatRoof0",
     0,
     {"15", "", "-1.2", "-0.7", "0.2", ""},
     "Избери коефициенти cpe10 за покрив зони F,G,H,I "},
    {"FlatRoof90", 1, {"", "", "", "", "", ""}, "Избери коефициенти cpe10 за покрив зони F,G,H,I "},
    // An empty pitch refuses a row whose coefficients are all there.
    {"Duopitch0",
     2,
     {"", "-0.9", "-0.8", "-0.3", "-0.4", "-1"},
     "Избери коефициенти cpe10 за покрив зони F,G,H,I "},
    {"Duopitch90", 3, {"", "", "", "", "", ""}, "Избери коефициенти cpe10 за покрив зони F,G,H,I "},
    {"Monopitch0",
     4,
     {"", "-1.8", "-1.2", "-0.7", "", ""},
     "Избери коефициенти cpe10 за покрив зони F,G,H "},
    {"Monopitch180", 5, {"", "", "", "", "", ""}, "Избери коефициенти cpe10 за покрив зони F,G,H "},
    {"Monopitch90",
     6,
     {"", "", "", "", "", ""},
     "Избери коефициенти cpe10 за покрив зони F,G,H,I "},
    {"MonopitchCanopy",
     7,
     {"", "0.5", "1.8", "1.1", "", ""},
     "Избери коефициенти за покрив зони A,B,C"},
    {"DuopitchCanopy", 8, {"", "", "", "", "", ""}, "Избери коефициенти за покрив зони A,B,C,D"},
};

void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << c.name;
}

class MissingRoofRow : public CalculationTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(MissingRoofRow, ShowsTheMessageAfterClearingOnly) {
    const CheckCase& c = GetParam();
    form.schemeIndex = c.scheme;
    setRow(form.roofCoefficientRow, c.roofRow);
    markUntouched();
    form.resultsGrid.setCell(5, 2, "0.7");
    // Hidden by an earlier run; the prologue shows them again.
    for (const char* name : {"zoneB_Edit", "zoneC90_Edit", "e080_Edit", "de_Edit"}) {
        field(name).setVisible(false);
    }
    const Texts before = fieldTexts();

    EXPECT_TRUE(run());
    ASSERT_EQ(prompts.records().size(), 1u);
    const PromptRecord& box = prompts.records().front();
    EXPECT_EQ(box.kind, PromptRecord::Kind::Message);
    EXPECT_EQ(box.caption, "Грешка !");
    EXPECT_EQ(box.text, c.message);

    // vb0Field, the dimension fields and the frame table keep their texts;
    // the duopitch canopy's zone D fields are not among the cleared ones.
    expectFields({}, before);
    expectHidden({});
    EXPECT_EQ(results(), kEmptyResults);
    EXPECT_EQ(row(form.resultsGrid, 0), kResultsHeader0);
    EXPECT_EQ(row(form.resultsGrid, 1), kResultsHeader1);
    EXPECT_EQ(frameColumn(), kOldFrame);
    // A canopy empties the wall row before its check.
    const bool canopy = c.scheme >= 7;
    EXPECT_EQ(row(form.wallCoefficients, 0),
              canopy ? std::vector<std::string>(5, "") : kDefaultWalls);
}

INSTANTIATE_TEST_SUITE_P(EveryScheme, MissingRoofRow, ::testing::ValuesIn(kChecks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CalculationTest, OnlyTheEmptyTextCountsAsMissing) {
    // A blank pitch passes the check; the pitch itself is never converted.
    form.schemeIndex = 2;
    setRow(form.roofCoefficientRow, {" ", "-0.9", "-0.8", "-0.3", "-0.4", "-1.0"});
    EXPECT_TRUE(run());
    EXPECT_TRUE(prompts.records().empty());
    EXPECT_EQ(form.duopitch0PressureJ.text(), "-0.35");

    // A blank coefficient of the flat roof passes too, then fails to convert.
    form.schemeIndex = 0;
    setRow(form.roofCoefficientRow, {"", " ", "-1.2", "-0.7", "0.2", ""});
    EXPECT_FALSE(run());
    ASSERT_EQ(prompts.records().size(), 1u);
    EXPECT_EQ(prompts.records().back().kind, PromptRecord::Kind::Error);
    EXPECT_EQ(prompts.records().back().text, "' ' is not a valid floating point value");
}

// --- Errors that stop the run part way

struct FailureCase {
    const char* name;
    int scheme;
    Texts inputs;
    std::vector<std::string> roofRow;
    std::vector<std::string> wallRow; // as typed before the run
    const char* error;
    Texts written; // every field the run wrote before it stopped
    std::vector<std::string> results;
    std::set<std::string> hidden;
};

const Texts kDuopitchWritten = merged({kWind0Geometry,
                                       {{"W0db050e_Edit", "24"},
                                        {"W0d025e_Edit", "3"},
                                        {"W0d010e_Edit", "1.2"},
                                        {"hd_Edit", "0.5"}}});

const FailureCase kFailures[] = {
    // vb0Field is written only after qb,0 converts.
    {"QbNotANumber",
     2,
     {{"qb0_Edit", "abc"}},
     kDuopitchRow,
     kDefaultWalls,
     "'abc' is not a valid floating point value",
     {},
     kEmptyResults,
     {}},
    {"HeightEmpty",
     2,
     {{"h_Edit", ""}},
     kDuopitchRow,
     kDefaultWalls,
     "'' is not a valid floating point value",
     {{"vb0_Edit", "26.23"}},
     kEmptyResults,
     {}},
    {"ZminWithComma",
     2,
     {{"zmin_Edit", "10,5"}},
     kDuopitchRow,
     kDefaultWalls,
     "'10,5' is not a valid floating point value",
     {{"vb0_Edit", "26.23"}},
     kEmptyResults,
     {}},
    {"CpiNotANumber",
     2,
     {{"cpi_Edit", "x"}},
     kDuopitchRow,
     kDefaultWalls,
     "'x' is not a valid floating point value",
     {{"vb0_Edit", "26.23"}},
     kEmptyResults,
     {}},
    // Cell 4 of the wall row is converted although the run replaces it.
    {"WallCellE",
     2,
     {},
     kDuopitchRow,
     {"-1.2", "-0.8", "-0.5", "0.8", "x"},
     "'x' is not a valid floating point value",
     kDuopitchWritten,
     kEmptyResults,
     {}},
    {"RoofCellJ",
     2,
     {},
     {"15", "-0.9", "-0.8", "-0.3", "-0.4", ""},
     kDefaultWalls,
     "'' is not a valid floating point value",
     kDuopitchWritten,
     kEmptyResults,
     {}},
    // The canopy converts its cells before it writes h/d.
    {"CanopyCell",
     7,
     {},
     {"10", "0.5", "1.8", "abc", "", ""},
     kDefaultWalls,
     "'abc' is not a valid floating point value",
     {{"vb0_Edit", "26.23"},
      {"Naves_b_Edit", "30"},
      {"Naves_b10_Edit", "3"},
      {"Naves_d_Edit", "12"},
      {"Naves_d10_Edit", "1.2"}},
     kEmptyResults,
     {}},
    // Inputs out of their range are refused before anything is written.
    {"DepthZero",
     0,
     {{"d_Edit", "0"}},
     kFlatRow,
     kDefaultWalls,
     "Къса страна d = 0: допустимо е d > 0 m",
     {},
     kEmptyResults,
     {}},
    {"HeightAndDepthZero",
     2,
     {{"h_Edit", "0"}, {"d_Edit", "0"}},
     kDuopitchRow,
     kDefaultWalls,
     "Височина h = 0: допустимо е 0 < h ≤ 200 m",
     {},
     kEmptyResults,
     {}},
    {"RoughnessLengthZero",
     2,
     {{"z0_Edit", "0"}},
     kDuopitchRow,
     kDefaultWalls,
     "Грапавост на терена z0 = 0: допустимо е z0 > 0 m",
     {},
     kEmptyResults,
     {}},
    {"ProfileHeightAtZ0",
     2,
     {{"z0_Edit", "10"}},
     kDuopitchRow,
     kDefaultWalls,
     "Floating point division by zero",
     kDuopitchWritten,
     {"", "", "0", "", "", "", ""},
     {}},
    {"NegativeQb0",
     2,
     {{"qb0_Edit", "-0.43"}},
     kDuopitchRow,
     kDefaultWalls,
     "Базово налягане на вятъра qb,0 = -0.43: допустимо е qb,0 > 0 kN/m²",
     {},
     kEmptyResults,
     {}},
    {"NegativeZ0",
     2,
     {{"z0_Edit", "-1"}},
     kDuopitchRow,
     kDefaultWalls,
     "Грапавост на терена z0 = -1: допустимо е z0 > 0 m",
     {},
     kEmptyResults,
     {}},
    {"ZeroHeightAndZmin",
     2,
     {{"h_Edit", "0"}, {"zmin_Edit", "0"}},
     kDuopitchRow,
     kDefaultWalls,
     "Височина h = 0: допустимо е 0 < h ≤ 200 m",
     {},
     kEmptyResults,
     {}},
    {"CanopyDepthZero",
     8,
     {{"d_Edit", "0"}},
     {"10", "-0.7", "-1.2", "-1.4", "-1.6", ""},
     kDefaultWalls,
     "Къса страна d = 0: допустимо е d > 0 m",
     {{"DNavesZoneD_Edit", ""}},
     kEmptyResults,
     {}},
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class StoppedRun : public CalculationTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(StoppedRun, KeepsWhatWasWrittenBeforeTheError) {
    const FailureCase& c = GetParam();
    form.schemeIndex = c.scheme;
    markUntouched();
    setInputs(c.inputs);
    setRow(form.roofCoefficientRow, c.roofRow);
    setRow(form.wallCoefficients, c.wallRow);
    const Texts before = fieldTexts();

    EXPECT_FALSE(run());
    ASSERT_EQ(prompts.records().size(), 1u);
    EXPECT_EQ(prompts.records().front().kind, PromptRecord::Kind::Error);
    EXPECT_EQ(prompts.records().front().text, c.error);

    expectFields(c.written, before);
    expectHidden(c.hidden);
    EXPECT_EQ(results(), c.results);
    EXPECT_EQ(row(form.resultsGrid, 0), kResultsHeader0);
    // The wall row is recomputed only after qp; a canopy has emptied it.
    EXPECT_EQ(row(form.wallCoefficients, 0),
              c.scheme >= 7 ? std::vector<std::string>(5, "") : c.wallRow);
    EXPECT_EQ(frameColumn(), kOldFrame);
}

INSTANTIATE_TEST_SUITE_P(Failures, StoppedRun, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CalculationTest, SchemeOutsideTheCatalogueOnlyClears) {
    for (const int scheme : {-1, 9, 100}) {
        SCOPED_TRACE(scheme);
        form.schemeIndex = scheme;
        setRow(form.roofCoefficientRow, kDuopitchRow);
        markUntouched();
        form.resultsGrid.setCell(2, 2, "0.54");
        field("de1_Edit").setVisible(false);
        const Texts before = fieldTexts();

        EXPECT_TRUE(run());
        EXPECT_TRUE(prompts.records().empty());
        expectFields({}, before);
        expectHidden({});
        EXPECT_EQ(results(), kEmptyResults);
        EXPECT_EQ(row(form.resultsGrid, 0), kResultsHeader0);
        EXPECT_EQ(row(form.wallCoefficients, 0), kDefaultWalls);
        EXPECT_EQ(frameColumn(), kOldFrame);
    }
}

} // namespace
} // namespace calculation_test
