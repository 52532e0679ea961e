// Inputs of the calculation run that shape the peak velocity pressure, and
// runs one after another.
#include "calculation_fixture.h"

namespace calculation_test {
namespace {

const std::vector<std::string> kDuopitchRow{"15", "-0.9", "-0.8", "-0.3", "-0.4", "-1.0"};

TEST_F(CalculationTest, ProfileHeightAndTheResultsRow) {
    const struct {
        Texts inputs;
        std::vector<std::string> results;
    } cases[] = {
        // Below zmin the profile is taken at zmin, the height column shows h.
        {{{"h_Edit", "6.0"}}, {"6", "1.17", "0.54", "0.43", "0.43", "0.5", "0.51"}},
        {{{"h_Edit", "10"}}, {"10", "1.17", "0.54", "0.43", "0.43", "0.5", "0.54"}},
        // Up to 200 m, where the profile ends; h/d = 16.7 keeps cpe,D at 0.8.
        {{{"h_Edit", "200"}}, {"200", "3.58", "1.24", "0.43", "0.19", "1.54", "1.69"}},
        // cdir and cseason enter qb squared: vb = 23.607.
        {{{"cdir_Edit", "0.9"}}, {"6", "1.17", "0.54", "0.35", "0.43", "0.41", "0.42"}},
        {{{"cseason_Edit", "0.9"}}, {"6", "1.17", "0.54", "0.35", "0.43", "0.41", "0.42"}},
        // vb0Field never feeds the run.
        {{{"vb0_Edit", "abc"}}, {"6", "1.17", "0.54", "0.43", "0.43", "0.5", "0.51"}},
    };
    form.schemeIndex = 2;
    setRow(form.roofCoefficientRow, kDuopitchRow);
    for (const auto& c : cases) {
        form.hField.setText("6");
        form.cdirField.setText("1");
        form.cseasonField.setText("1");
        setInputs(c.inputs);
        EXPECT_TRUE(run()) << c.inputs.begin()->second;
        EXPECT_EQ(results(), c.results) << c.inputs.begin()->second;
        EXPECT_EQ(form.vb0Field.text(), "26.23");
    }
}

TEST_F(CalculationTest, CanopyAfterABuildingRun) {
    form.schemeIndex = 2;
    setRow(form.roofCoefficientRow, kDuopitchRow);
    ASSERT_TRUE(run());
    const std::vector<std::string> buildingFrame = frameColumn();

    form.schemeIndex = 7;
    form.bField.setText("20");
    setRow(form.roofCoefficientRow, {"10", "-1.2", "1.8", "1.1", "", ""});
    ASSERT_TRUE(run());
    // e and the wall row are the building's business: e stays, the walls go.
    EXPECT_EQ(form.eField.text(), "12");
    EXPECT_EQ(row(form.wallCoefficients, 0), std::vector<std::string>(5, ""));
    EXPECT_EQ(form.duopitch0PressureF.text(), "");
    EXPECT_EQ(form.duopitch0MiddleWidth.text(), "24");
    EXPECT_EQ(form.monopitchCanopyPressureA.text(), "-0.6");
    EXPECT_EQ(form.monopitchCanopyEdgeStripB.text(), "2");
    EXPECT_EQ(form.resultsGrid.cell(6, 2), "");
    // Only the canopy's own rows are written.
    std::vector<std::string> expectedFrame = buildingFrame;
    expectedFrame[0] = "-0.6";
    expectedFrame[1] = "0.9";
    expectedFrame[2] = "0.55";
    EXPECT_EQ(frameColumn(), expectedFrame);
}

TEST_F(CalculationTest, DuopitchCanopyZoneDOutlivesOtherRuns) {
    form.schemeIndex = 8;
    setRow(form.roofCoefficientRow, {"10", "-0.7", "-1.2", "-1.4", "-1.6", ""});
    ASSERT_TRUE(run());
    EXPECT_EQ(form.duopitchCanopyPressureD.text(), "-0.8");

    // The canopy has emptied the wall row: a building run stops at it until
    // a scheme selection writes the row again.
    form.schemeIndex = 2;
    setRow(form.roofCoefficientRow, kDuopitchRow);
    EXPECT_FALSE(run());
    EXPECT_EQ(prompts.records().back().text, "'' is not a valid floating point value");
    setRow(form.wallCoefficients, {"-1.2", "-0.8", "-0.5", "0.8", "-0.7"});
    ASSERT_TRUE(run());
    EXPECT_EQ(form.duopitchCanopyPressureA.text(), "");
    EXPECT_EQ(form.duopitchCanopyPressureD.text(), "-0.8");
    EXPECT_EQ(form.duopitchCanopyRidgeStrip.text(), "2.4");

    // Its own run rewrites them, after the check.
    form.schemeIndex = 8;
    form.dField.setText("10");
    setRow(form.roofCoefficientRow, {"10", "-0.7", "-1.2", "-1.4", "-1", ""});
    ASSERT_TRUE(run());
    EXPECT_EQ(form.duopitchCanopyPressureD.text(), "-0.5");
    EXPECT_EQ(form.duopitchCanopyRidgeStrip.text(), "2");
}

} // namespace
} // namespace calculation_test
