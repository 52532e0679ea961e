// The help window's fixed text and the about window, each opened modally
// from the toolbar and closed by its button.
#include "side_windows_fixture.h"

#include <algorithm>

namespace side_windows_test {
namespace {

// The help text has 82 lines, indexed from 0 here. The dashed rules have two lengths: 56 under the
// title and 108 around the closing note.
TEST(HelpText, FirstLinesRulesAndLastLines) {
    const auto& lines = zarvo::HelpText;
    ASSERT_EQ(lines.size(), 82u);
    EXPECT_EQ(lines[0], "Указания за правилна работа с програмата.");
    EXPECT_EQ(lines[1], std::string(56, '-'));
    EXPECT_EQ(lines[2], "1.За да работи правилно програмата десетичният знак трябва да е точка.");
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ(lines[77], std::string(108, '-'));
    // This line is one blank, not empty, so it is absent from the list of empty lines below.
    EXPECT_EQ(lines[78], " ");
    EXPECT_EQ(lines[79], std::string(108, '-'));
    EXPECT_EQ(lines[80],
              "Автора не носи отговорност за възникнали грешки и за невярно попълнени данни!");
    EXPECT_EQ(lines[81], std::string(108, '-'));
}

TEST(HelpText, LeadingAndTrailingBlanksArePartOfTheLines) {
    const auto& lines = zarvo::HelpText;
    // Leading blanks are kept, so numbered rules can be indented to show their level.
    EXPECT_TRUE(lines[8].starts_with(" 2.1.При")) << lines[8];
    EXPECT_TRUE(lines[9].starts_with("        стойността на ъгъла")) << lines[9];
    EXPECT_EQ(lines[29], "  3.6.1.С десен бутон на мишката в/у таблицата за cpe1/cpe10 се избира "
                         "[Плосък покрив]   ");
    EXPECT_EQ(lines[74], "Идеята на програмата е да визуализира на схема местоположението ");
    EXPECT_EQ(lines[69], "-vb0-се изчислява от 40.sqrt(qb0)");
    // Empty lines where the text has them, and nowhere else.
    std::vector<std::size_t> empty;
    // Empty lines are recorded by 1-based number, so 6 is lines[5] and 74 is lines[73], while
    // lines[74] holds text.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) {
            empty.push_back(i + 1);
        }
    }
    EXPECT_EQ(empty,
              (std::vector<std::size_t>{6, 14, 32, 35, 37, 39, 42, 48, 52, 59, 65, 71, 74, 77}));
}

struct WindowCase {
    const char* button;
    const char* window;
    const char* closeHandler;
};

// Makes gtest print only the window name for a case instead of the struct's raw bytes.
void PrintTo(const WindowCase& c, std::ostream* os) {
    *os << c.window;
}

class ModalWindow : public SideWindowTest, public testing::WithParamInterface<WindowCase> {};

// A toolbar click must show exactly one window, modally. Its own button hides it again, the main
// window stays visible and no prompt is raised.
TEST_P(ModalWindow, OpensModallyAndItsButtonCloses) {
    const WindowCase& c = GetParam();
    zarvo::Form* window = app->form(c.window);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(click("TForm1", c.button));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0],
              (std::pair<std::string, zarvo::ShowMode>{c.window, zarvo::ShowMode::Modal}));
    EXPECT_TRUE(window->visible());
    ASSERT_TRUE(click(c.window, c.closeHandler));
    EXPECT_FALSE(window->visible());
    EXPECT_TRUE(main.visible());
    EXPECT_TRUE(prompts.records().empty());
}

// Each case is named after its window, so a failure names the window. All three close through a
// handler of the same name.
INSTANTIATE_TEST_SUITE_P(
    Toolbar, ModalWindow,
    testing::Values(WindowCase{"AdvToolBarButton13Click", "THelp_Form", "BitBtn2Click"},
                    WindowCase{"AdvToolBarButton14Click", "TAboutForm", "BitBtn2Click"},
                    WindowCase{"AdvToolBarButton15Click", "TForm3", "BitBtn2Click"}),
    [](const testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.window); });

TEST_F(SideWindowTest, TheHelpWindowShowsTheHelpText) {
    const auto& lines = app->helpModel().lines();
    // std::equal compares the model's lines element by element with the fixed HelpText, in order.
    EXPECT_TRUE(std::equal(lines.begin(), lines.end(), zarvo::HelpText.begin()));
    EXPECT_EQ(zarvo::kHelpLegendInputs, "Всички клетки с този цвят входни данни");
    EXPECT_EQ(zarvo::AboutWindowModel::kVersion, "v.5.0");
    EXPECT_EQ(zarvo::AboutWindowModel::kDisclaimer,
              "Автора не носи отговорност за грешки в програмата!");
}

} // namespace
} // namespace side_windows_test
