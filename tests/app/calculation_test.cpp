// The calculation run of every scheme end to end on the start-up texts, with
// the roof coefficient row set as the interpolation leaves it: every text
// field, the results table, the wall row and the frame table compared.
#include "calculation_fixture.h"

namespace calculation_test {
namespace {

// b = 30, d = 12, e = 12 = d: case 1 on page "Fasade0"; qp 0.5, cpi -0.3.
const Texts kWind0Walls = merged({kWind0Geometry,
                                  {{"hd_Edit", "0.5"},
                                   {"zoneA_Edit", "-0.45"},
                                   {"zoneB_Edit", "-0.25"},
                                   {"zoneC_Edit", "-0.1"},
                                   {"zoneE_Edit", "-0.035"}}});

// The plan turned: b = 12, d = 30, e = 12, case 1 on page "Fasade90"; h/d
// = 0.2 takes the coefficients of 0.25, D 0.7 and E -0.3.
const Texts kWind90Walls = merged({kWind90Geometry,
                                   {{"hd_Edit", "0.2"},
                                    {"zoneA90_Edit", "-0.45"},
                                    {"zoneB90_Edit", "-0.25"},
                                    {"zoneC90_Edit", "-0.1"},
                                    {"zoneE90_Edit", "0"}}});

const Texts kFlatRoofParts{{"e050_Edit", "6"},  {"e0501_Edit", "6"},  {"e025_Edit", "3"},
                           {"e0251_Edit", "3"}, {"e010_Edit", "1.2"}, {"e0101_Edit", "1.2"}};

using Row7 = std::vector<std::string>;
const Row7 kWind0Results{"6", "1.17", "0.54", "0.43", "0.43", "0.5", "0.51"};
const Row7 kWind90Results{"6", "1.17", "0.54", "0.43", "0.43", "0.5", "0.5"};
const std::vector<std::string> kWind0WallRow{"-1.2", "-0.8", "-0.5", "0.73", "-0.37"};
const std::vector<std::string> kWind90WallRow{"-1.2", "-0.8", "-0.5", "0.7", "-0.3"};

struct GoldenCase {
    const char* name; // test name
    int scheme;
    Texts inputs;
    std::vector<std::string> roofRow;
    Texts fields;
    Row7 results;
    std::vector<std::string> walls;
    std::vector<std::string> frame;
};

const GoldenCase kGolden[] = {
    {"FlatRoof0",
     0,
     {},
     {"", "-1.8", "-1.2", "-0.7", "0.2", ""},
     merged({kWind0Walls,
             kFlatRoofParts,
             {{"W0fb050e_Edit", "24"},
              {"zoneF_Edit", "-0.75"},
              {"zoneG_Edit", "-0.45"},
              {"zoneH_Edit", "-0.2"},
              {"zoneI_Edit", "0.25"}}}),
     kWind0Results,
     kWind0WallRow,
     {"-0.45", "-0.25", "-0.1", "0.51", "-0.035", "-0.75", "-0.45", "-0.2", "0.25", "0"}},
    // flat0MiddleWidth keeps its earlier text.
    {"FlatRoof90",
     1,
     {},
     {"", "-1.8", "-1.2", "-0.7", "0.2", ""},
     merged({kWind90Walls,
             kFlatRoofParts,
             {{"zoneF90_Edit", "-0.75"},
              {"zoneG90_Edit", "-0.45"},
              {"zoneH90_Edit", "-0.2"},
              {"zoneI90_Edit", "0.25"}}}),
     kWind90Results,
     kWind90WallRow,
     {"-0.45", "-0.25", "-0.1", "0.5", "0", "-0.75", "-0.45", "-0.2", "0.25", "0"}},
    {"Duopitch0",
     2,
     {},
     {"15", "-0.9", "-0.8", "-0.3", "-0.4", "-1.0"},
     merged({kWind0Walls,
             {{"W0db050e_Edit", "24"},
              {"W0d025e_Edit", "3"},
              {"W0d010e_Edit", "1.2"},
              {"F0_Edit", "-0.3"},
              {"G0_Edit", "-0.25"},
              {"H0_Edit", "0"},
              {"I0_Edit", "-0.05"},
              {"J0_Edit", "-0.35"}}}),
     kWind0Results,
     kWind0WallRow,
     {"-0.45", "-0.25", "-0.1", "0.51", "-0.035", "-0.3", "-0.25", "0", "-0.05", "-0.35"}},
    // D: 0.53 * 0.5 lies just below 0.265 in extended precision.
    {"Duopitch0Cpi02",
     2,
     {{"cpi_Edit", "0.2"}},
     {"15", "-0.9", "-0.8", "-0.3", "-0.4", "-1.0"},
     merged({{{"zoneA_Edit", "-0.7"},
              {"zoneB_Edit", "-0.5"},
              {"zoneC_Edit", "-0.35"},
              {"zoneE_Edit", "-0.285"}},
             kWind0Walls,
             {{"W0db050e_Edit", "24"},
              {"W0d025e_Edit", "3"},
              {"W0d010e_Edit", "1.2"},
              {"F0_Edit", "-0.55"},
              {"G0_Edit", "-0.5"},
              {"H0_Edit", "-0.25"},
              {"I0_Edit", "-0.3"},
              {"J0_Edit", "-0.6"}}}),
     {"6", "1.17", "0.54", "0.43", "0.43", "0.5", "0.26"},
     kWind0WallRow,
     {"-0.7", "-0.5", "-0.35", "0.26", "-0.285", "-0.55", "-0.5", "-0.25", "-0.3", "-0.6"}},
    // Cell 5 is not read.
    {"Duopitch90",
     3,
     {},
     {"15", "-0.9", "-0.8", "-0.3", "-0.4", "x"},
     merged({kWind90Walls,
             {{"W90d050e_Edit", "6"},
              {"W90d010e_Edit", "1.2"},
              {"F90_Edit", "-0.3"},
              {"G90_Edit", "-0.25"},
              {"H90_Edit", "0"},
              {"I90_Edit", "-0.05"}}}),
     kWind90Results,
     kWind90WallRow,
     {"-0.45", "-0.25", "-0.1", "0.5", "0", "-0.3", "-0.25", "0", "-0.05", "0"}},
    {"Monopitch0",
     4,
     {},
     {"5", "-1.8", "-1.2", "-0.7", "x", "x"},
     merged({kWind0Walls,
             {{"zL0_Edit", "30"},
              {"zL90_Edit", "12"},
              {"ze025_Edit", "3"},
              {"ze010_Edit", "1.2"},
              {"W5fb050e_Edit", "24"},
              {"zF0_Edit", "-0.75"},
              {"zG0_Edit", "-0.45"},
              {"zH0_Edit", "-0.2"}}}),
     kWind0Results,
     kWind0WallRow,
     {"-0.45", "-0.25", "-0.1", "0.51", "-0.035", "-0.75", "-0.45", "-0.2", "0", "0"}},
    // Also fills the flat-roof page's width of zone G.
    {"Monopitch180",
     5,
     {},
     {"5", "-2.5", "-1.3", "-0.9", "x", "x"},
     merged({kWind0Walls,
             {{"w6L180_Edit", "30"},
              {"w6L90_Edit", "12"},
              {"w6e025_Edit", "3"},
              {"w6010_Edit", "1.2"},
              {"W6fb050e_Edit", "24"},
              {"W0fb050e_Edit", "24"},
              {"zF180_Edit", "-1.1"},
              {"zG180_Edit", "-0.5"},
              {"zH180_Edit", "-0.3"}}}),
     kWind0Results,
     kWind0WallRow,
     {"-0.45", "-0.25", "-0.1", "0.51", "-0.035", "-1.1", "-0.5", "-0.3", "0", "0"}},
    // Also fills the flat-roof pages' e/2, e/4 and e/10.
    {"Monopitch90",
     6,
     {},
     {"5", "-2.1", "-1.8", "-0.6", "-0.5", "x"},
     merged({kWind90Walls,
             kFlatRoofParts,
             {{"w7L0_Edit", "30"},
              {"w7L90_Edit", "12"},
              {"e900501_Edit", "6"},
              {"w7e010_Edit", "1.2"},
              {"zF90_Edit", "-0.9"},
              {"zG90_Edit", "-0.75"},
              {"zH90_Edit", "-0.15"},
              {"zI90_Edit", "-0.1"}}}),
     kWind90Results,
     kWind90WallRow,
     {"-0.45", "-0.25", "-0.1", "0.5", "0", "-0.9", "-0.75", "-0.15", "-0.1", "0"}},
    // No walls, no e, no cpi (even one that is not a number); only the
    // canopy's own rows of the frame table.
    {"MonopitchCanopy",
     7,
     {{"cpi_Edit", "abc"}},
     {"10", "0.5", "1.8", "1.1", "x", "x"},
     {{"vb0_Edit", "26.23"},
      {"hd_Edit", "0.5"},
      {"Naves_b_Edit", "30"},
      {"Naves_b10_Edit", "3"},
      {"Naves_d_Edit", "12"},
      {"Naves_d10_Edit", "1.2"},
      {"NavesZoneA_Edit", "0.25"},
      {"NavesZoneB_Edit", "0.9"},
      {"NavesZoneC_Edit", "0.55"}},
     {"6", "1.17", "0.54", "0.43", "0.43", "0.5", ""},
     {"", "", "", "", ""},
     {"0.25", "0.9", "0.55", "old", "old", "old", "old", "old", "old", "old"}},
    {"DuopitchCanopy",
     8,
     {},
     {"10", "-0.7", "-1.2", "-1.4", "-1.6", "x"},
     {{"vb0_Edit", "26.23"},
      {"hd_Edit", "0.5"},
      {"DNaves_b_Edit", "30"},
      {"DNaves_b10_Edit", "3"},
      {"DNaves_d_Edit", "12"},
      {"DNaves_d10_Edit", "1.2"},
      {"DNaves_d05_Edit", "2.4"},
      {"DNavesZoneA_Edit", "-0.35"},
      {"DNavesZoneB_Edit", "-0.6"},
      {"DNavesZoneC_Edit", "-0.7"},
      {"DNavesZoneD_Edit", "-0.8"}},
     {"6", "1.17", "0.54", "0.43", "0.43", "0.5", ""},
     {"", "", "", "", ""},
     {"-0.35", "-0.6", "-0.7", "-0.8", "old", "old", "old", "old", "old", "old"}},
};

void PrintTo(const GoldenCase& c, std::ostream* os) {
    *os << c.name;
}

class GoldenRun : public CalculationTest, public ::testing::WithParamInterface<GoldenCase> {};

TEST_P(GoldenRun, WritesEveryResultOfTheScheme) {
    const GoldenCase& c = GetParam();
    form.schemeIndex = c.scheme;
    setInputs(c.inputs);
    setRow(form.roofCoefficientRow, c.roofRow);
    markUntouched();
    const Texts before = fieldTexts();

    EXPECT_TRUE(run());
    EXPECT_TRUE(prompts.records().empty());
    expectFields(c.fields, before);
    EXPECT_EQ(results(), c.results);
    EXPECT_EQ(row(form.resultsGrid, 0), kResultsHeader0);
    EXPECT_EQ(row(form.resultsGrid, 1), kResultsHeader1);
    EXPECT_EQ(row(form.wallCoefficients, 0), c.walls);
    EXPECT_EQ(frameColumn(), c.frame);
    expectHidden({});
}

INSTANTIATE_TEST_SUITE_P(StartUpTexts, GoldenRun, ::testing::ValuesIn(kGolden),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace calculation_test
