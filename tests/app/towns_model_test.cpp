// The city window: the table its creation writes, and the double click that
// copies the current row's vb,0, qb,0 and town into the main window.
#include "side_windows_fixture.h"

#include "sitewind/city_table.h"

namespace side_windows_test {
namespace {

class CityWindow : public SideWindowTest {
protected:
    zarvo::TownsWindowModel& cities = app->townsModel();
};

TEST_F(CityWindow, CreationWritesTheHeaderAndTheThirtyOneTowns) {
    const zarvo::Grid& grid = cities.townsGrid;
    ASSERT_EQ(grid.cols(), 4u);
    ASSERT_EQ(grid.rows(), 32u);
    EXPECT_EQ(row(grid, 0), (Texts{"No", "Град", "vb,0", "qb,0"}));
    for (std::size_t i = 0; i < zarvo::CityTable.size(); ++i) {
        const zarvo::City& city = zarvo::CityTable[i];
        EXPECT_EQ(row(grid, i + 1), (Texts{std::to_string(i + 1), std::string(city.name),
                                           std::string(city.vb0), std::string(city.qb0)}));
    }
    EXPECT_EQ(row(grid, 3), (Texts{"3", "Варна", "31", "0.60"}));
}

struct TownCase {
    std::size_t row;
    Texts mainFields; // vb0Field, qb0Field, townLabel
};

void PrintTo(const TownCase& c, std::ostream* os) {
    *os << "row " << c.row;
}

class DoubleClick : public CityWindow, public testing::WithParamInterface<TownCase> {};

TEST_P(DoubleClick, CopiesTheCurrentRowIntoTheMainWindowAndCloses) {
    ASSERT_TRUE(click("TForm1", "AdvToolBarButton10Click"));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0],
              (std::pair<std::string, zarvo::ShowMode>{"TForm2", zarvo::ShowMode::Modal}));
    const zarvo::TextGrid before = main.roofCoefficientTable.texts();

    cities.townsGrid.setRow(GetParam().row);
    ASSERT_TRUE(click("TForm2", "StringGrid1DblClick"));
    EXPECT_EQ((Texts{main.vb0Field.text(), main.qb0Field.text(), main.townLabel.text()}),
              GetParam().mainFields);
    EXPECT_FALSE(cities.visible());
    // The terrain and every other input stay as they were.
    EXPECT_EQ(main.terrainCategoryChoice.text(), "IV");
    EXPECT_EQ(main.terrainCategoryChoice.index(), 4);
    EXPECT_EQ((Texts{main.z0Field.text(), main.krField.text(), main.zminField.text(),
                     main.cdirField.text(), main.cseasonField.text(), main.hField.text()}),
              (Texts{"1", "0.2343", "10", "1", "1", "6"}));
    EXPECT_EQ(main.roofCoefficientTable.texts(), before);
    // Nothing reaches the wind-profile window until it is opened.
    EXPECT_EQ(app->windProfileModel().qb0Field.text(), "0.43");
    EXPECT_EQ(app->windProfileModel().townLabel.text(), ".......");
    EXPECT_TRUE(prompts.records().empty());
}

INSTANTIATE_TEST_SUITE_P(Towns, DoubleClick,
                         testing::Values(TownCase{3, {"31", "0.60", "Варна"}},
                                         TownCase{1, {"26.4", "0.44", "Благоевград"}},
                                         TownCase{19, {"27.7", "0.48", "Русе"}},
                                         TownCase{24, {"26.1", "0.43", "София"}},
                                         TownCase{31, {"27.7", "0.48", "Девня"}}));

TEST_F(CityWindow, TheHeaderIsNeverTakenForATown) {
    cities.show(zarvo::ShowMode::Modal);
    cities.townsGrid.setRow(0);
    ASSERT_TRUE(click("TForm2", "StringGrid1DblClick"));
    EXPECT_EQ(main.vb0Field.text(), "26.1");
    EXPECT_EQ(main.qb0Field.text(), "0.43");
    EXPECT_EQ(main.townLabel.text(), ".......");
    EXPECT_TRUE(cities.visible());
}

TEST_F(CityWindow, ReopeningShowsTheSameTableAndRow) {
    cities.townsGrid.setRow(19);
    ASSERT_TRUE(click("TForm2", "StringGrid1DblClick"));
    const zarvo::TextGrid table = cities.townsGrid.texts();
    ASSERT_TRUE(click("TForm1", "AdvToolBarButton10Click"));
    EXPECT_TRUE(cities.visible());
    EXPECT_EQ(cities.townsGrid.row(), 19u);
    EXPECT_EQ(cities.townsGrid.texts(), table);
}

} // namespace
} // namespace side_windows_test
