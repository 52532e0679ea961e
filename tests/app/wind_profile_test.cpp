// The wind-profile window: the copy of the main window's inputs on opening,
// the profile table and chart, the comparison line, the markers, clearing,
// "Exit?", and the inputs for which the profile is undefined.
#include "side_windows_fixture.h"

#include "app/wind_profile_window_model.h"

#include <cmath>

namespace side_windows_test {
namespace {

using Points = std::vector<std::pair<double, double>>;

const Texts kRow150{"150", "1.174", "0.2", "0.43", "3.308", "1.422"};
const Texts kAtTen{"0.539", "0.434", "0.43", "1.173", "0.504"};

class WindProfileWindow : public SideWindowTest {
protected:
    bool calculate() { return click("TWindHeightForm", "BitBtn4Click"); }

    // The grid's texts of columns 1-5 in every row.
    std::vector<Texts> values() const {
        std::vector<Texts> all;
        for (std::size_t r = 0; r < profile.profileTable.rows(); ++r) {
            Texts texts = row(profile.profileTable, r);
            texts.erase(texts.begin());
            all.push_back(texts);
        }
        return all;
    }

    static void expectFinite(const Points& points) {
        for (const auto& [x, y] : points) {
            EXPECT_TRUE(std::isfinite(x) && std::isfinite(y));
        }
    }

    zarvo::WindProfileWindowModel& profile = app->windProfileModel();
};

TEST_F(WindProfileWindow, CreationWritesTheHeightsAndCopiesTheMainWindow) {
    for (std::size_t r = 0; r < 76; ++r) {
        EXPECT_EQ(profile.profileTable.cell(0, r), std::to_string(150 - 2 * static_cast<int>(r)));
        EXPECT_EQ(profile.profileTable.cell(5, r), "");
    }
    EXPECT_EQ(profile.qb0Field.text(), "0.43");
    EXPECT_EQ(profile.z0Field.text(), "1");
    EXPECT_EQ(profile.terrainCategoryChoice.index(), 4);
    EXPECT_FALSE(profile.krField.enabled());
    EXPECT_FALSE(profile.visible());
}

TEST_F(WindProfileWindow, OpeningCopiesTheInputsTheIndexAndTheTown) {
    main.terrainCategoryChoice.setIndex(3);
    ASSERT_TRUE(click("TForm1", "ComboBox1Change"));
    // Hand edits after the choice arrive as they are.
    main.z0Field.setText("0.25");
    main.zminField.setText("4.5");
    main.qb0Field.setText("0.6");
    main.vb0Field.setText("30.98");
    main.cdirField.setText("0.9");
    main.cseasonField.setText("0.8");
    main.townLabel.setText("Варна");
    ASSERT_TRUE(click("TForm1", "AdvToolBarButton19Click"));

    EXPECT_EQ((Texts{profile.qb0Field.text(), profile.vb0Field.text(), profile.cdirField.text(),
                     profile.cseasonField.text(), profile.z0Field.text(), profile.krField.text(),
                     profile.zminField.text(), profile.townLabel.text()}),
              (Texts{"0.6", "30.98", "0.9", "0.8", "0.25", "0.2154", "4.5", "Варна"}));
    EXPECT_EQ(profile.terrainCategoryChoice.index(), 3);
    EXPECT_EQ(profile.terrainCategoryChoice.text(), "III");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0],
              (std::pair<std::string, zarvo::ShowMode>{"TWindHeightForm", zarvo::ShowMode::Modal}));

    // No category picked in the main window: item -1, no text shown.
    main.terrainCategoryChoice.setText("IV?");
    ASSERT_TRUE(click("TForm1", "AdvToolBarButton19Click"));
    EXPECT_EQ(profile.terrainCategoryChoice.index(), -1);
    EXPECT_EQ(profile.terrainCategoryChoice.text(), "");
    ASSERT_TRUE(click("TWindHeightForm", "ComboBox1Change"));
    EXPECT_EQ(profile.z0Field.text(), "0.25");
}

TEST_F(WindProfileWindow, ItsCategorySelectorLeavesTheMainWindowAlone) {
    profile.terrainCategoryChoice.setIndex(2);
    ASSERT_TRUE(click("TWindHeightForm", "ComboBox1Change"));
    EXPECT_EQ((Texts{profile.z0Field.text(), profile.krField.text(), profile.zminField.text()}),
              (Texts{"0.05", "0.1900", "2"}));
    EXPECT_EQ((Texts{main.z0Field.text(), main.krField.text(), main.zminField.text()}),
              (Texts{"1", "0.2343", "10"}));
    EXPECT_EQ(main.terrainCategoryChoice.index(), 4);
}

TEST_F(WindProfileWindow, WorkedExampleFillsTheGridAndTheRedLine) {
    profile.vb0Field.setText("99");
    ASSERT_TRUE(calculate());
    EXPECT_EQ(profile.vb0Field.text(), "26.23");
    EXPECT_EQ(row(profile.profileTable, 0), kRow150);
    for (std::size_t r = 70; r < 76; ++r) {
        Texts expected = kAtTen;
        expected.insert(expected.begin(), std::to_string(150 - 2 * static_cast<int>(r)));
        EXPECT_EQ(row(profile.profileTable, r), expected) << "row " << r;
    }
    EXPECT_EQ(profile.profileTable.cell(1, 69), "0.582"); // 12 m, above zmin

    const Points& line = profile.profileSeries.points();
    ASSERT_EQ(line.size(), 76u);
    EXPECT_EQ(line.front(), (std::pair<double, double>{1.422, 150}));
    // The rows at and below zmin share the point at 10 m.
    for (std::size_t r = 70; r < 76; ++r) {
        EXPECT_EQ(line[r], (std::pair<double, double>{0.504, 10}));
    }
    EXPECT_TRUE(profile.comparisonSeries.points().empty());
    EXPECT_TRUE(profile.pickedHeightsSeries.points().empty());
    EXPECT_TRUE(prompts.records().empty());
}

TEST_F(WindProfileWindow, BelowAFractionalZminTheIntegerPartIsUsed) {
    profile.zminField.setText("2.5");
    ASSERT_TRUE(calculate());
    EXPECT_EQ(row(profile.profileTable, 74),
              (Texts{"2", "0.162", "1.443", "0.43", "0.291", "0.125"}));
    EXPECT_EQ(row(profile.profileTable, 75),
              (Texts{"0", "0.162", "1.443", "0.43", "0.291", "0.125"}));
    EXPECT_EQ(row(profile.profileTable, 73),
              (Texts{"4", "0.325", "0.721", "0.43", "0.639", "0.275"}));
    const Points& line = profile.profileSeries.points();
    EXPECT_EQ(line[73], (std::pair<double, double>{0.275, 4}));
    EXPECT_EQ(line[74], (std::pair<double, double>{0.125, 2}));
    EXPECT_EQ(line[75], (std::pair<double, double>{0.125, 2}));
}

TEST_F(WindProfileWindow, TheCheckBoxDrawsTheComparisonOverThePreviousLine) {
    ASSERT_TRUE(calculate());
    const Points red = profile.profileSeries.points();

    profile.comparisonChoice.setChecked(true);
    profile.qb0Field.setText("0.6");
    ASSERT_TRUE(calculate());
    EXPECT_EQ(profile.profileSeries.points(), red);
    ASSERT_EQ(profile.comparisonSeries.points().size(), 76u);
    EXPECT_EQ(profile.comparisonSeries.points().front().first,
              std::stod(profile.profileTable.cell(5, 0)));
    EXPECT_NE(profile.comparisonSeries.points().front(), red.front());
    const Points blue = profile.comparisonSeries.points();

    // Unchecked: the red line is replaced, the blue one stays.
    profile.comparisonChoice.setChecked(false);
    profile.qb0Field.setText("0.8");
    ASSERT_TRUE(calculate());
    EXPECT_EQ(profile.comparisonSeries.points(), blue);
    ASSERT_EQ(profile.profileSeries.points().size(), 76u);
    EXPECT_NE(profile.profileSeries.points().front(), red.front());
}

TEST_F(WindProfileWindow, MarkersAccumulateAndTheNextCalculationRemovesThem) {
    ASSERT_TRUE(calculate());
    // The row of 4 m, below zmin 10: height 4 with the pressure of 10 m.
    profile.profileTable.setRow(73);
    ASSERT_TRUE(click("TWindHeightForm", "StringGridClick"));
    profile.profileTable.setRow(0);
    ASSERT_TRUE(click("TWindHeightForm", "StringGridClick"));
    EXPECT_EQ(profile.pickedHeightsSeries.points(), (Points{{0.504, 4}, {1.422, 150}}));

    ASSERT_TRUE(calculate());
    EXPECT_TRUE(profile.pickedHeightsSeries.points().empty());
}

TEST_F(WindProfileWindow, AMarkerBeforeTheFirstCalculationIsAConversionError) {
    profile.profileTable.setRow(10);
    EXPECT_FALSE(click("TWindHeightForm", "StringGridClick"));
    EXPECT_EQ(lastError(), "'' is not a valid floating point value");
    EXPECT_TRUE(profile.pickedHeightsSeries.points().empty());
}

TEST_F(WindProfileWindow, ClearingEmptiesTheChartButNotTheGrid) {
    ASSERT_TRUE(calculate());
    profile.comparisonChoice.setChecked(true);
    ASSERT_TRUE(calculate());
    profile.profileTable.setRow(5);
    ASSERT_TRUE(click("TWindHeightForm", "StringGridClick"));
    const std::vector<Texts> grid = values();

    ASSERT_TRUE(click("TWindHeightForm", "BitBtn7Click"));
    EXPECT_TRUE(profile.profileSeries.points().empty());
    EXPECT_TRUE(profile.pickedHeightsSeries.points().empty());
    EXPECT_TRUE(profile.comparisonSeries.points().empty());
    EXPECT_EQ(values(), grid);
    EXPECT_EQ(row(profile.profileTable, 0), kRow150);
}

TEST_F(WindProfileWindow, ExitAsksAndOnlyYesCloses) {
    profile.show(zarvo::ShowMode::Modal);
    ASSERT_TRUE(click("TWindHeightForm", "BitBtn5Click"));
    EXPECT_TRUE(profile.visible());
    prompts.queueAnswer("yes");
    ASSERT_TRUE(click("TWindHeightForm", "BitBtn5Click"));
    EXPECT_FALSE(profile.visible());

    ASSERT_EQ(prompts.records().size(), 2u);
    for (const zarvo::PromptRecord& question : prompts.records()) {
        EXPECT_EQ(question.kind, zarvo::PromptRecord::Kind::Question);
        EXPECT_EQ(question.text, "Exit?");
    }
    EXPECT_EQ(prompts.records()[0].answer, "no");
    EXPECT_EQ(prompts.records()[1].answer, "yes");
}

TEST_F(WindProfileWindow, ANonNumberStopsAfterTheLineAndVb0) {
    ASSERT_TRUE(calculate());
    profile.profileTable.setRow(3);
    ASSERT_TRUE(click("TWindHeightForm", "StringGridClick"));
    const std::vector<Texts> grid = values();

    profile.qb0Field.setText("0.6");
    profile.cseasonField.setText("1,0");
    EXPECT_FALSE(calculate());
    EXPECT_EQ(lastError(), "'1,0' is not a valid floating point value");
    EXPECT_TRUE(profile.profileSeries.points().empty());
    EXPECT_TRUE(profile.pickedHeightsSeries.points().empty());
    EXPECT_EQ(profile.vb0Field.text(), "30.98");
    EXPECT_EQ(values(), grid);
}

// Inputs for which ln(z / z0) is zero or undefined in some row: the
// floating-point error, the grid as it was, and no point of the new line.
struct UndefinedCase {
    const char* name;
    const char* z0;
    const char* zmin;
    const char* message;
};

void PrintTo(const UndefinedCase& c, std::ostream* os) {
    *os << c.name;
}

class UndefinedProfile : public WindProfileWindow,
                         public testing::WithParamInterface<UndefinedCase> {};

TEST_P(UndefinedProfile, StopsWithTheFloatingPointErrorAndNoNewValues) {
    ASSERT_TRUE(calculate());
    const std::vector<Texts> grid = values();
    const Points red = profile.profileSeries.points();
    profile.comparisonChoice.setChecked(true);
    ASSERT_TRUE(calculate());
    profile.comparisonChoice.setChecked(false);

    profile.z0Field.setText(GetParam().z0);
    profile.zminField.setText(GetParam().zmin);
    profile.qb0Field.setText("0.6");
    EXPECT_FALSE(calculate());
    EXPECT_EQ(lastError(), GetParam().message);
    EXPECT_EQ(profile.vb0Field.text(), "30.98");
    EXPECT_EQ(values(), grid);
    EXPECT_TRUE(profile.profileSeries.points().empty());
    // The comparison line of the earlier run stays.
    EXPECT_EQ(profile.comparisonSeries.points(), red);
    expectFinite(profile.comparisonSeries.points());
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, UndefinedProfile,
    testing::Values(
        UndefinedCase{"ZeroZ0", "0", "10", "Floating point division by zero"},
        UndefinedCase{"NegativeZ0", "-1", "10", "Invalid floating point operation"},
        UndefinedCase{"ZminUnderOne", "1", "0.5", "Invalid floating point operation"},
        UndefinedCase{"NegativeZmin", "0.05", "-3", "Invalid floating point operation"},
        UndefinedCase{"ZminPartEqualToZ0", "2", "2.5", "Floating point division by zero"},
        UndefinedCase{"RowHeightEqualToZ0", "40", "10", "Floating point division by zero"}),
    [](const testing::TestParamInfo<UndefinedCase>& info) { return info.param.name; });

// A site without wind has no profile: qb,0 <= 0 is refused before vb,0.
TEST_F(WindProfileWindow, AQb0NotAboveZeroIsRefusedBeforeVb0) {
    for (const char* qb0 : {"-0.43", "0"}) {
        profile.qb0Field.setText(qb0);
        EXPECT_FALSE(calculate());
        EXPECT_EQ(lastError(), "Базово налягане на вятъра qb,0 = " + std::string(qb0) +
                                   ": допустимо е qb,0 > 0 kN/m²");
        EXPECT_EQ(profile.vb0Field.text(), "26.1");
        EXPECT_EQ(profile.profileTable.cell(1, 0), "");
    }
}

} // namespace
} // namespace side_windows_test
