// "без междинно закръгляване" in the main window: the choice kept in the
// settings file, the texts rounded once at the end, and the frame command
// and the next run working from the unrounded values behind those texts
// (a value the user typed over one of them is taken as typed).
#include "scheme_window_fixture.h"

#include "app/ini_settings.h"
#include "cases/case_result.h"
#include "core/number_text.h"
#include "core/numbers.h"

#include <fstream>
#include <iterator>

namespace scheme_window_test {
namespace {

using zarvo::MainWindowModel;
using zarvo::Rounding;

// The start-up duopitch roof at 0°, interpolated at its pitch of 18° and
// calculated, without intermediate rounding.
class ExactWindowTest : public SchemeWindowTest {
protected:
    void calculateExactly() {
        form.exactRoundingChoice.setChecked(true);
        ASSERT_TRUE(selectScheme(3)) << lastError();
        ASSERT_TRUE(click(&MainWindowModel::interpolateAutomatically)) << lastError();
        ASSERT_TRUE(click(&MainWindowModel::calculate)) << lastError();
        ASSERT_TRUE(form.lastCase().has_value());
    }
    static constexpr std::size_t kRowD = 4; // frame table row of wall D
};

TEST_F(ExactWindowTest, TextsAreRoundedOnceAtTheEnd) {
    ASSERT_NO_FATAL_FAILURE(calculateExactly());
    // qp = 0.50575...: by steps the window shows 0.5.
    EXPECT_EQ(form.resultsGrid.cell(5, 2), "0.506");
    EXPECT_EQ(form.resultsGrid.cell(3, 2), "0.43");
    EXPECT_EQ(form.vb0Field.text(), "26.23");
    EXPECT_EQ(form.krField.text(), "0.2343");
    // cpe,D = 0.7 + 0.25 * 0.1 / 0.75 at h/d = 0.5.
    EXPECT_EQ(form.wallCoefficients.cell(3, 0), "0.733");
    EXPECT_EQ(form.frameTable.cell(1, kRowD), "0.523");
    const zarvo::cases::CaseResult& run = *form.lastCase();
    EXPECT_EQ(run.rounding, Rounding::Exact);
    EXPECT_NEAR(*run.building->peak.qp, 0.50575, 5e-6);
    // The roof row from the "Min" table between 15° and 30°: F -0.9 + 3 * 0.4 / 15.
    EXPECT_EQ(form.roofCoefficientRow.cell(1, 0), "-0.82");
    EXPECT_EQ(form.roofCoefficientRow.cell(4, 0), "-0.4");
}

TEST_F(ExactWindowTest, TheFrameCommandTakesTheUnroundedPressures) {
    ASSERT_NO_FATAL_FAILURE(calculateExactly());
    const double wD = form.lastCase()->pressures()[3];
    ASSERT_TRUE(click(&MainWindowModel::calculateFrame)) << lastError();
    // 0.52260... * 6 = 3.1356...; the text 0.523 would give 3.138.
    EXPECT_EQ(form.frameTable.cell(3, kRowD), zarvo::numberText(zarvo::roundTo(wD * 6, 3)));
    EXPECT_EQ(form.frameTable.cell(3, kRowD), "3.136");
    // A pressure typed over the run's text is taken as typed.
    form.frameTable.setCell(1, kRowD, "0.523");
    ASSERT_TRUE(click(&MainWindowModel::calculateFrame)) << lastError();
    EXPECT_EQ(form.frameTable.cell(3, kRowD), "3.136");
    form.frameTable.setCell(1, kRowD, "0.5");
    ASSERT_TRUE(click(&MainWindowModel::calculateFrame)) << lastError();
    EXPECT_EQ(form.frameTable.cell(3, kRowD), "3");
}

TEST_F(ExactWindowTest, ACoefficientTypedOverTheInterpolatedOneIsUsedAsTyped) {
    ASSERT_NO_FATAL_FAILURE(calculateExactly());
    const double qp = *form.lastCase()->building->peak.qp;
    // Zone F, interpolated as -0.82, typed over as -0.8.
    form.roofCoefficientRow.setCell(1, 0, "-0.8");
    ASSERT_TRUE(click(&MainWindowModel::calculate)) << lastError();
    EXPECT_NEAR(form.lastCase()->roofCoefficient(1), -0.8, 0);
    EXPECT_EQ(form.duopitch0PressureF.text(),
              zarvo::numberText(zarvo::roundTo((-0.8 + 0.3) * qp, 3)));
}

// A table blended for a loaded area of 4 m² shows its values rounded; bounds
// picked from it by hand carry the values behind those texts, so the manual
// interpolation between the rows the automatic one takes gives its numbers,
// and a bound typed over is read as typed.
TEST_F(ExactWindowTest, TheManualInterpolationTakesTheNumbersBehindTheBoundRows) {
    form.exactRoundingChoice.setChecked(true);
    ASSERT_TRUE(selectScheme(3)) << lastError();
    form.cpeChoice.setIndex(2);
    form.loadedAreaField.setText("4");
    ASSERT_TRUE(click(&MainWindowModel::chooseLoadedArea)) << lastError();
    ASSERT_TRUE(click(&MainWindowModel::interpolateAutomatically)) << lastError();
    ASSERT_TRUE(click(&MainWindowModel::calculate)) << lastError();
    std::array<double, 5> automatic{};
    for (std::size_t k = 1; k <= 5; ++k) {
        automatic[k - 1] = form.lastCase()->roofCoefficient(k);
    }
    // F at 15°: -2 + 1.1 * log10(4) = -1.33773, shown rounded.
    EXPECT_EQ(form.lowerBoundRow.cell(1, 0), "-1.338");

    currentTableRow("15°");
    ASSERT_TRUE(click(&MainWindowModel::chooseLowerBound)) << lastError();
    currentTableRow("30°");
    ASSERT_TRUE(click(&MainWindowModel::chooseUpperBound)) << lastError();
    ASSERT_TRUE(click(&MainWindowModel::interpolateManually)) << lastError();
    ASSERT_TRUE(click(&MainWindowModel::calculate)) << lastError();
    for (std::size_t k = 1; k <= 5; ++k) {
        EXPECT_EQ(form.lastCase()->roofCoefficient(k), automatic[k - 1]) << "zone " << k;
    }

    form.lowerBoundRow.setCell(1, 0, "-1.34");
    form.upperBoundRow.setCell(1, 0, "-0.9");
    ASSERT_TRUE(click(&MainWindowModel::interpolateManually)) << lastError();
    ASSERT_TRUE(click(&MainWindowModel::calculate)) << lastError();
    EXPECT_DOUBLE_EQ(form.lastCase()->roofCoefficient(1), -0.9 + 12 * (-1.34 + 0.9) / 15);
}

TEST_F(ExactWindowTest, ByStepsTheWindowShowsTheRoundedChain) {
    ASSERT_TRUE(selectScheme(3)) << lastError();
    ASSERT_TRUE(click(&MainWindowModel::interpolateAutomatically)) << lastError();
    ASSERT_TRUE(click(&MainWindowModel::calculate)) << lastError();
    EXPECT_EQ(form.resultsGrid.cell(5, 2), "0.5");
    EXPECT_EQ(form.lastCase()->rounding, Rounding::Steps);
    EXPECT_EQ(form.krField.text(), "0.2343");
    ASSERT_TRUE(click(&MainWindowModel::calculateFrame)) << lastError();
    // (0.73 + 0.3) * 0.5 is 0.51499... in extended precision.
    EXPECT_EQ(form.frameTable.cell(1, kRowD), "0.51");
    EXPECT_EQ(form.frameTable.cell(3, kRowD), "3.06");
}

std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The choice is a user setting: a click writes it into the settings file,
// and the next start of the program reads it from there.
TEST_F(ExactWindowTest, TheChoiceIsKeptInTheSettingsFile) {
    TempFolder folder;
    const std::filesystem::path file = folder.path() / "Zarvo.conf";
    zarvo::IniFileSettings store(file);
    form.setRoundingStore(&store);
    EXPECT_FALSE(form.exactRoundingChoice.checked());
    // A click toggles the box, then runs its handler.
    form.exactRoundingChoice.setChecked(true);
    ASSERT_TRUE(click(&MainWindowModel::chooseRounding)) << lastError();
    EXPECT_NE(fileText(file).find("ExactRounding=1"), std::string::npos) << fileText(file);

    zarvo::ScriptedPrompts prompts2;
    MainWindowModel next{prompts2, dataFolder};
    zarvo::IniFileSettings reread(file);
    next.setRoundingStore(&reread);
    EXPECT_TRUE(next.exactRoundingChoice.checked());
    EXPECT_EQ(next.rounding(), Rounding::Exact);

    next.exactRoundingChoice.setChecked(false);
    ASSERT_TRUE(zarvo::runHandler(prompts2, [&] { next.chooseRounding(); }));
    EXPECT_EQ(zarvo::IniFileSettings(file).value("ExactRounding"), "0");
}

} // namespace
} // namespace scheme_window_test
