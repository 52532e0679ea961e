// The side-wall zones A, B and C: which extent case a run takes on each
// facade page, what it writes and what it hides.
#include "calculation_fixture.h"

namespace calculation_test {
namespace {

struct WallCase {
    const char* name;
    int scheme;
    const char* h;
    const char* longSide;  // bField
    const char* shortSide; // dField
    Texts extents;         // the six extent fields of both pages
    std::set<std::string> hidden;
};

const std::set<std::string> kWind0Case2{"zoneC_Edit", "de1_Edit"};
const std::set<std::string> kWind0Case3{"zoneB_Edit", "zoneC_Edit", "e080_Edit", "de1_Edit"};
const std::set<std::string> kWind90Case2{"zoneC90_Edit", "de_Edit"};
const std::set<std::string> kWind90Case3{"zoneB90_Edit", "zoneC90_Edit", "e0801_Edit", "de_Edit"};

// Extents a case leaves without value keep their earlier text ("old"), as
// do those of the other page.
const WallCase kWallCases[] = {
    {"Wind0Case1",
     0,
     "6",
     "30",
     "12",
     {{"e020_Edit", "2.4"},
      {"e080_Edit", "9.6"},
      {"de1_Edit", "0"},
      {"e0201_Edit", "old"},
      {"e0801_Edit", "old"},
      {"de_Edit", "old"}},
     {}},
    // e = 5d: still the middle case for wind 0, zone B with width 0.
    {"Wind0AtFiveD",
     0,
     "10",
     "30",
     "4",
     {{"e020_Edit", "4"},
      {"e080_Edit", "0"},
      {"de1_Edit", "old"},
      {"e0201_Edit", "old"},
      {"e0801_Edit", "old"},
      {"de_Edit", "old"}},
     kWind0Case2},
    {"Wind0Case3",
     2,
     "10",
     "30",
     "3",
     {{"e020_Edit", "3"},
      {"e080_Edit", "old"},
      {"de1_Edit", "old"},
      {"e0201_Edit", "old"},
      {"e0801_Edit", "old"},
      {"de_Edit", "old"}},
     kWind0Case3},
    {"Wind90Case1",
     1,
     "6",
     "30",
     "12",
     {{"e020_Edit", "old"},
      {"e080_Edit", "old"},
      {"de1_Edit", "old"},
      {"e0201_Edit", "2.4"},
      {"e0801_Edit", "9.6"},
      {"de_Edit", "18"}},
     {}},
    // b = 30, d = 5: e = 20 < 25.
    {"Wind90Case2",
     3,
     "10",
     "5",
     "30",
     {{"e020_Edit", "old"},
      {"e080_Edit", "old"},
      {"de1_Edit", "old"},
      {"e0201_Edit", "4"},
      {"e0801_Edit", "1"},
      {"de_Edit", "old"}},
     kWind90Case2},
    // The same b and d as Wind0AtFiveD, turned: e = 5d is the last case.
    {"Wind90AtFiveD",
     1,
     "10",
     "4",
     "30",
     {{"e020_Edit", "old"},
      {"e080_Edit", "old"},
      {"de1_Edit", "old"},
      {"e0201_Edit", "4"},
      {"e0801_Edit", "old"},
      {"de_Edit", "old"}},
     kWind90Case3},
    {"Monopitch0AtFiveD",
     4,
     "10",
     "12.5",
     "2.5",
     {{"e020_Edit", "2.5"},
      {"e080_Edit", "0"},
      {"de1_Edit", "old"},
      {"e0201_Edit", "old"},
      {"e0801_Edit", "old"},
      {"de_Edit", "old"}},
     kWind0Case2},
    {"Monopitch180AtFiveD",
     5,
     "10",
     "12.5",
     "2.5",
     {{"e020_Edit", "2.5"},
      {"e080_Edit", "0"},
      {"de1_Edit", "old"},
      {"e0201_Edit", "old"},
      {"e0801_Edit", "old"},
      {"de_Edit", "old"}},
     kWind0Case2},
    {"Monopitch90AtFiveD",
     6,
     "10",
     "2.5",
     "12.5",
     {{"e020_Edit", "old"},
      {"e080_Edit", "old"},
      {"de1_Edit", "old"},
      {"e0201_Edit", "2.5"},
      {"e0801_Edit", "old"},
      {"de_Edit", "old"}},
     kWind90Case3},
};

void PrintTo(const WallCase& c, std::ostream* os) {
    *os << c.name;
}

class WallExtents : public CalculationTest, public ::testing::WithParamInterface<WallCase> {};

TEST_P(WallExtents, WritesAndHidesByCase) {
    const WallCase& c = GetParam();
    form.schemeIndex = c.scheme;
    form.hField.setText(c.h);
    form.bField.setText(c.longSide);
    form.dField.setText(c.shortSide);
    setRow(form.roofCoefficientRow, {"5", "-1.8", "-1.2", "-0.7", "0.2", "-0.5"});
    markUntouched();

    EXPECT_TRUE(run());
    EXPECT_TRUE(prompts.records().empty());
    for (const auto& [name, text] : c.extents) {
        EXPECT_EQ(field(name).text(), text) << name;
    }
    expectHidden(c.hidden);
    // Hidden pressure fields still get their texts.
    const bool wind0 = c.scheme == 0 || c.scheme == 2 || c.scheme == 4 || c.scheme == 5;
    for (const char* name :
         wind0 ? std::array{"zoneA_Edit", "zoneB_Edit", "zoneC_Edit", "zoneE_Edit"}
               : std::array{"zoneA90_Edit", "zoneB90_Edit", "zoneC90_Edit", "zoneE90_Edit"}) {
        EXPECT_NE(field(name).text(), "") << name;
        EXPECT_NE(field(name).text(), "old") << name;
    }
    EXPECT_EQ(form.frameTable.cell(1, 2), "-0.25");
    EXPECT_EQ(form.frameTable.cell(1, 3), "-0.1");
}

INSTANTIATE_TEST_SUITE_P(Cases, WallExtents, ::testing::ValuesIn(kWallCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CalculationTest, NextRunShowsTheHiddenFieldsAgain) {
    form.schemeIndex = 1;
    setRow(form.roofCoefficientRow, {"", "-1.8", "-1.2", "-0.7", "0.2", ""});
    form.hField.setText("10");
    form.bField.setText("4");
    form.dField.setText("30");
    ASSERT_TRUE(run());
    expectHidden(kWind90Case3);

    form.hField.setText("6");
    form.bField.setText("30");
    form.dField.setText("12");
    ASSERT_TRUE(run());
    expectHidden({});
    EXPECT_EQ(form.wall90ExtentC.text(), "18");
}

TEST_F(CalculationTest, WallCoefficientsFromHeightOverDepth) {
    const struct {
        const char* h;
        const char* cpeD;
        const char* cpeE;
    } cases[] = {
        // d = 12: h/d = 1, 0.25, 1/6, 2.5, 6 and 5; the values hold beyond
        // 0.25 and 5, D stays 0.8 from 1 on.
        {"12", "0.8", "-0.5"},  {"3", "0.7", "-0.3"},  {"2", "0.7", "-0.3"},
        {"30", "0.8", "-0.58"}, {"72", "0.8", "-0.7"}, {"60", "0.8", "-0.7"},
    };
    form.schemeIndex = 2;
    setRow(form.roofCoefficientRow, {"15", "-0.9", "-0.8", "-0.3", "-0.4", "-1.0"});
    for (const auto& c : cases) {
        form.hField.setText(c.h);
        // Typed values in cells 3 and 4 are replaced; cells 0 to 2 are used.
        setRow(form.wallCoefficients, {"-1.4", "-0.8", "-0.5", "5", "5"});
        ASSERT_TRUE(run()) << c.h;
        EXPECT_EQ(form.wallCoefficients.cell(3, 0), c.cpeD) << c.h;
        EXPECT_EQ(form.wallCoefficients.cell(4, 0), c.cpeE) << c.h;
        EXPECT_EQ(form.wallCoefficients.cell(0, 0), "-1.4") << c.h;
    }
    // At 60 m qp is 1.06: zone A takes the typed -1.4.
    EXPECT_EQ(form.resultsGrid.cell(5, 2), "1.06");
    EXPECT_EQ(form.wall0PressureA.text(), "-1.17");
}

} // namespace
} // namespace calculation_test
