// The city window: the table its creation writes, and the double click that
// copies the current row's vb,0, qb,0 and town into the main window.
#include "side_windows_fixture.h"

#include "sitewind/city_table.h"

namespace side_windows_test {
namespace {

class CityWindow : public SideWindowTest {
protected:
    zarvo::TForm2& cities = app->citiesForm();
};

TEST_F(CityWindow, CreationWritesTheHeaderAndTheThirtyOneTowns) {
    const zarvo::Grid& grid = cities.StringGrid1;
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
    Texts mainFields; // vb0_Edit, qb0_Edit, CityLabel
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
    const zarvo::TextGrid before = main.StringGrid4.texts();

    cities.StringGrid1.setRow(GetParam().row);
    ASSERT_TRUE(click("TForm2", "StringGrid1DblClick"));
    EXPECT_EQ((Texts{main.vb0_Edit.text(), main.qb0_Edit.text(), main.CityLabel.text()}),
              GetParam().mainFields);
    EXPECT_FALSE(cities.visible());
    // The terrain and every other input stay as they were.
    EXPECT_EQ(main.ComboBox1.text(), "IV");
    EXPECT_EQ(main.ComboBox1.index(), 4);
    EXPECT_EQ((Texts{main.z0_Edit.text(), main.kr_Edit.text(), main.zmin_Edit.text(),
                     main.cdir_Edit.text(), main.cseason_Edit.text(), main.h_Edit.text()}),
              (Texts{"1", "0.2343", "10", "1", "1", "6"}));
    EXPECT_EQ(main.StringGrid4.texts(), before);
    // Nothing reaches the wind-profile window until it is opened.
    EXPECT_EQ(app->windHeightForm().qb0_Edit.text(), "0.43");
    EXPECT_EQ(app->windHeightForm().CityLabel.text(), ".......");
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
    cities.StringGrid1.setRow(0);
    ASSERT_TRUE(click("TForm2", "StringGrid1DblClick"));
    EXPECT_EQ(main.vb0_Edit.text(), "26.1");
    EXPECT_EQ(main.qb0_Edit.text(), "0.43");
    EXPECT_EQ(main.CityLabel.text(), ".......");
    EXPECT_TRUE(cities.visible());
}

TEST_F(CityWindow, ReopeningShowsTheSameTableAndRow) {
    cities.StringGrid1.setRow(19);
    ASSERT_TRUE(click("TForm2", "StringGrid1DblClick"));
    const zarvo::TextGrid table = cities.StringGrid1.texts();
    ASSERT_TRUE(click("TForm1", "AdvToolBarButton10Click"));
    EXPECT_TRUE(cities.visible());
    EXPECT_EQ(cities.StringGrid1.row(), 19u);
    EXPECT_EQ(cities.StringGrid1.texts(), table);
}

} // namespace
} // namespace side_windows_test
