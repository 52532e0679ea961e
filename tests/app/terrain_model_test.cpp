// The terrain picker: a click on a category's sketch chooses the category in
// the main window, writes its z0, kr and zmin texts there and closes.
#include "side_windows_fixture.h"

namespace side_windows_test {
namespace {

struct SketchCase {
    const char* handler;
    int index;
    Texts fields; // z0, kr, zmin
};

void PrintTo(const SketchCase& c, std::ostream* os) {
    *os << c.handler;
}

class TerrainPicker : public SideWindowTest, public testing::WithParamInterface<SketchCase> {};

TEST_P(TerrainPicker, ASketchChoosesItsCategoryAndClosesThePicker) {
    const SketchCase& c = GetParam();
    ASSERT_TRUE(click("TForm1", "AdvToolBarButton11Click"));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, "TTerrain_Form");
    EXPECT_EQ(shown[0].second, zarvo::ShowMode::Modal);

    ASSERT_TRUE(click("TTerrain_Form", c.handler));
    EXPECT_EQ(main.terrainCategoryChoice.index(), c.index);
    EXPECT_EQ(main.terrainCategoryChoice.text(),
              main.terrainCategoryChoice.items()[static_cast<std::size_t>(c.index)]);
    EXPECT_EQ((Texts{main.z0Field.text(), main.krField.text(), main.zminField.text()}), c.fields);
    EXPECT_FALSE(app->terrainModel().visible());
    EXPECT_TRUE(main.visible());
    // Nothing else of the site changes.
    EXPECT_EQ(main.qb0Field.text(), "0.43");
    EXPECT_EQ(main.townLabel.text(), ".......");
    EXPECT_TRUE(prompts.records().empty());
}

INSTANTIATE_TEST_SUITE_P(Categories, TerrainPicker,
                         testing::Values(SketchCase{"Image2Click", 0, {"0.003", "0.1560", "1"}},
                                         SketchCase{"Image4Click", 1, {"0.01", "0.1698", "1"}},
                                         SketchCase{"Image6Click", 2, {"0.05", "0.1900", "2"}},
                                         SketchCase{"Image9Click", 3, {"0.3", "0.2154", "5"}},
                                         SketchCase{"Image10Click", 4, {"1", "0.2343", "10"}}),
                         [](const testing::TestParamInfo<SketchCase>& info) {
                             return std::string(info.param.handler);
                         });

TEST_F(SideWindowTest, TheSketchOfTheChosenCategoryUndoesHandEdits) {
    ASSERT_TRUE(click("TTerrain_Form", "Image9Click"));
    main.z0Field.setText("0.5");
    main.zminField.setText("7");
    ASSERT_TRUE(click("TTerrain_Form", "Image9Click"));
    EXPECT_EQ(main.z0Field.text(), "0.3");
    EXPECT_EQ(main.zminField.text(), "5");
}

TEST_F(SideWindowTest, TheMainSelectorWritesTheSameTexts) {
    // As the picker's sketch of category II does.
    main.terrainCategoryChoice.setIndex(2);
    ASSERT_TRUE(click("TForm1", "ComboBox1Change"));
    EXPECT_EQ((Texts{main.z0Field.text(), main.krField.text(), main.zminField.text()}),
              (Texts{"0.05", "0.1900", "2"}));
}

} // namespace
} // namespace side_windows_test
