// The windows from the keyboard: Tab and Shift+Tab reach every input and
// command in reading order and come back around; a grid is one stop, inside
// which the arrow keys move and header cells are never current; passing the
// zone selector by Tab chooses nothing.
#include "gui_fixture.h"
#include "ui/toolbar.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace zarvo::ui::testing {
namespace {

// A stop's name: its own, a radio button's group and caption, or for the
// toolbar's tabs "tabs".
QString stopName(const QWidget* stop) {
    if (stop == nullptr) {
        return QStringLiteral("(no focus)");
    }
    if (const auto* radio = qobject_cast<const QRadioButton*>(stop)) {
        return radio->parentWidget()->objectName() + QLatin1Char('.') + radio->text();
    }
    if (qobject_cast<const QTabBar*>(stop) != nullptr) {
        return QStringLiteral("tabs");
    }
    return stop->objectName();
}

// Gives `first` the focus, then presses Tab (Shift+Tab when not `forward`)
// until the focus is back on it: the stops on the way, `first` included, and
// a last entry "(back)" when the walk came back around.
std::vector<std::string> walkTabChain(QWidget& first, bool forward) {
    QWidget* window = first.window();
    window->activateWindow();
    // The platform may still be activating the window that a click came
    // from.
    EXPECT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }));
    first.setFocus(Qt::TabFocusReason);
    std::vector<std::string> stops;
    QWidget* stop = QApplication::focusWidget();
    for (int i = 0; i < 300 && stop != nullptr; ++i) {
        stops.push_back(stopName(stop).toStdString());
        QTest::keyClick(stop, Qt::Key_Tab, forward ? Qt::NoModifier : Qt::ShiftModifier);
        stop = QApplication::focusWidget();
        if (stop == &first) {
            stops.emplace_back("(back)");
            break;
        }
    }
    return stops;
}

// The same chain walked the other way round: the first stop, then the
// others in reverse.
std::vector<std::string> reversed(std::vector<std::string> stops) {
    if (stops.size() > 2) {
        std::reverse(stops.begin() + 1, stops.end() - 1);
    }
    return stops;
}

using KeyboardTest = GuiTest;

// The toolbar, the left column (site wind, geometry, results, wall and roof
// coefficients), the middle column (frame table, spacings, commands), then
// the fields of the facade and roof pages shown. Disabled widgets (kr, the
// roof variant choices) and the scheme's caption are no stops; a radio group
// is one stop at its chosen item.
const std::vector<std::string> kMainWindowChain{
    "tabs", "AdvToolBarButton10", "AdvToolBarButton11", "AdvToolBarButton19",
    // Site wind: the left pairs, then the right pairs.
    "qb0_Edit", "cseason_Edit", "ComboBox1", "z0_Edit", "vb0_Edit", "cdir_Edit", "zmin_Edit",
    // Geometry and the results.
    "h_Edit", "d_Edit", "b_Edit", "Edit4", "emin_Edit", "StringGrid1",
    // Wall row, internal pressure, loaded area, roof rows, roof table.
    "hd_Edit", "StringGrid3", "RadioGroup3.Max", "RadioGroup2.Cpe10", "LoadedArea_Edit",
    "StringGrid6", "StringGrid5", "StringGrid7", "Button1", "StringGrid4",
    // Middle column.
    "StringGrid10", "Edit5", "Edit6", "Edit7", "BitBtn8", "ExactRounding_CheckBox",
    "Correlation_CheckBox", "BitBtn3", "BitBtn9", "BitBtn4", "BitBtn5", "LoadCases", "BitBtn2",
    // Page "Fasade0", line by line.
    "zoneE_Edit", "L0_Edit", "L90_Edit", "zoneA_Edit", "zoneB_Edit", "zoneC_Edit", "e020_Edit",
    "e080_Edit", "de1_Edit",
    // Page "3-W0".
    "W0d025e_Edit", "F0_Edit", "W0db050e_Edit", "G0_Edit", "H0_Edit", "J0_Edit", "I0_Edit",
    "W0d010e_Edit", "(back)"};

TEST_F(KeyboardTest, TabWalksTheMainWindowInReadingOrderAndComesBackAround) {
    QTabBar* tabs = mainWindow().toolbar().tabBar();
    EXPECT_EQ(walkTabChain(*tabs, true), kMainWindowChain);
    EXPECT_EQ(walkTabChain(*tabs, false), reversed(kMainWindowChain));
}

// Pages made after start-up join the chain at the notebooks' place, each
// page's fields line by line.
TEST_F(KeyboardTest, PagesMadeLaterJoinTheChainAtTheirPlace) {
    // Wind at +90 shows pages neither notebook has shown yet.
    clickToolbarButton("AdvToolBarButton6");
    ASSERT_EQ(widget<QStackedWidget>("Notebook1")->currentWidget()->objectName(),
              QStringLiteral("Fasade90"));
    ASSERT_EQ(widget<QStackedWidget>("Notebook")->currentWidget()->objectName(),
              QStringLiteral("7-W90"));
    std::vector<std::string> stops = walkTabChain(*widget<QWidget>("BitBtn2"), true);
    stops.resize(std::min<std::size_t>(stops.size(), 18));
    const std::vector<std::string> expected{
        "BitBtn2",
        // Fasade90: the plan, then the side wall and its extents.
        "zoneE90_Edit", "L0902_Edit", "zoneC90_Edit", "zoneB90_Edit", "zoneA90_Edit", "de_Edit",
        "e0801_Edit", "e0201_Edit",
        // 7-W90: the roof plan from the top, then the dimensions under it.
        "zF90_Edit", "w7L90_Edit", "zI90_Edit", "zH90_Edit", "zG90_Edit", "w7e010_Edit",
        "e900501_Edit", "w7L0_Edit",
        // Around to the toolbar.
        "tabs"};
    EXPECT_EQ(stops, expected);
}

// The arrow keys on the toolbar's tabs turn its page; Tab then reaches that
// page's buttons.
TEST_F(KeyboardTest, ArrowsOnTheToolbarTabsReachEveryPagesButtons) {
    QTabBar* tabs = mainWindow().toolbar().tabBar();
    const char* firstButtons[] = {"AdvToolBarButton10", "AdvToolBarButton1", "AdvToolBarButton12",
                                  "AdvToolBarButton13"};
    for (int page = 0; page < 4; ++page) {
        const std::vector<std::string> stops = walkTabChain(*tabs, true);
        ASSERT_GT(stops.size(), 1U);
        EXPECT_EQ(stops[1], firstButtons[page]) << page;
        tabs->setFocus(Qt::TabFocusReason);
        QTest::keyClick(tabs, Qt::Key_Right);
    }
    EXPECT_EQ(model().toolbarPages.activeIndex(), 3U);
}

// Every key that moves the current cell towards the headers stops at the
// first data cell; Down and Right move on; Tab leaves the grid.
TEST_F(KeyboardTest, ArrowsMoveInsideAGridAndNeverOntoAHeaderCell) {
    using Keys = std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>>;
    // Header rows and columns, header rows only, none.
    for (const char* name : {"StringGrid10", "StringGrid4", "StringGrid1", "StringGrid3"}) {
        SCOPED_TRACE(name);
        auto* view = widget<QTableView>(name);
        const Grid* grid = model().findAs<Grid>(name);
        ASSERT_TRUE(view != nullptr && grid != nullptr);
        const QModelIndex first = view->model()->index(static_cast<int>(grid->fixedRows()),
                                                       static_cast<int>(grid->fixedCols()));
        view->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), view);
        view->setCurrentIndex(first);
        for (const auto& [key, modifiers] : Keys{{Qt::Key_Up, Qt::NoModifier},
                                                 {Qt::Key_Left, Qt::NoModifier},
                                                 {Qt::Key_Home, Qt::NoModifier},
                                                 {Qt::Key_Home, Qt::ControlModifier},
                                                 {Qt::Key_PageUp, Qt::NoModifier}}) {
            QTest::keyClick(view, key, modifiers);
            EXPECT_EQ(view->currentIndex(), first) << key;
        }
        QTest::keyClick(view, Qt::Key_Right);
        EXPECT_EQ(view->currentIndex(), first.siblingAtColumn(first.column() + 1));
        QTest::keyClick(view, Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), view);
    }
}

// Down in the roof table chooses the next row as a click does.
TEST_F(KeyboardTest, ARowOfTheRoofTableIsChosenFromTheKeyboard) {
    auto* table = widget<QTableView>("StringGrid4");
    table->setFocus(Qt::TabFocusReason);
    const std::size_t before = model().roofCoefficientTable.row();
    QTest::keyClick(table, Qt::Key_Down);
    EXPECT_EQ(model().roofCoefficientTable.row(), before + 1);
    EXPECT_EQ(table->currentIndex().row(), static_cast<int>(before) + 1);
}

// Going past the zone selector with Tab keeps the values typed after it:
// only a choice of the user's runs its change.
TEST_F(KeyboardTest, TabbingPastTheZoneSelectorChoosesNothing) {
    typeInto(*widget<QLineEdit>("z0_Edit"), QStringLiteral("0.7"));
    auto* zone = widget<QComboBox>("ComboBox1");
    zone->setFocus(Qt::TabFocusReason);
    QTest::keyClick(zone, Qt::Key_Tab);
    EXPECT_EQ(stopName(QApplication::focusWidget()), QStringLiteral("z0_Edit"));
    EXPECT_EQ(model().z0Field.text(), "0.7");
    EXPECT_EQ(model().terrainCategoryChoice.index(), 4);

    // A choice from the keyboard still runs it: up from IV to III.
    zone->setFocus(Qt::TabFocusReason);
    QTest::keyClick(zone, Qt::Key_Up);
    EXPECT_EQ(model().terrainCategoryChoice.index(), 3);
    EXPECT_NE(model().z0Field.text(), "0.7");
}

// A side window's chain, walked from its first stop.
struct SideChain;

class SideWindowKeyboardTest : public GuiTest, public ::testing::WithParamInterface<SideChain> {
public:
    // Opens a window and hands it to `walk`.
    using Opener =
        std::function<void(SideWindowKeyboardTest&, const std::function<void(QWidget&)>& walk)>;

    // A modal window opened by a toolbar button; `closer` names the button
    // that closes a window which has no close box.
    static Opener modal(const char* button, const char* closer = nullptr) {
        return [button, closer](SideWindowKeyboardTest& test,
                                const std::function<void(QWidget&)>& walk) {
            test.openSideWindow(
                button, [&walk](QDialog& window) { walk(window); },
                [closer](QDialog& window) {
                    if (closer != nullptr) {
                        if (auto* close = window.findChild<QPushButton*>(closer)) {
                            close->click();
                        }
                    }
                    if (window.isVisible()) {
                        window.done(QDialog::Rejected);
                    }
                });
        };
    }
    static void openInterpolation(SideWindowKeyboardTest& test,
                                  const std::function<void(QWidget&)>& walk) {
        test.clickToolbarButton("AdvToolBarButton16");
        SideWindow* window = test.sideWindows().view("TInterpol_Form");
        ASSERT_NE(window, nullptr);
        walk(*window);
    }
    static void openFrame(SideWindowKeyboardTest& test, const std::function<void(QWidget&)>& walk) {
        test.click("BitBtn9");
        test.click("BitBtn4");
        test.click("BitBtn5");
        walk(test.frameWindow());
    }
};

struct SideChain {
    const char* name;
    SideWindowKeyboardTest::Opener open;
    std::vector<std::string> stops; // from the first, walked forward
};

void PrintTo(const SideChain& side, std::ostream* out) {
    *out << side.name;
}

TEST_P(SideWindowKeyboardTest, TabWalksTheWindowAndComesBackAround) {
    const SideChain& side = GetParam();
    bool walked = false;
    side.open(*this, [&](QWidget& window) {
        walked = true;
        auto* first = window.findChild<QWidget*>(QString::fromStdString(side.stops.front()));
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(walkTabChain(*first, true), side.stops);
        EXPECT_EQ(walkTabChain(*first, false), reversed(side.stops));
    });
    EXPECT_TRUE(walked);
}

using Side = SideWindowKeyboardTest;

INSTANTIATE_TEST_SUITE_P(
    Windows, SideWindowKeyboardTest,
    ::testing::Values(
        SideChain{"Terrain",
                  Side::modal("AdvToolBarButton11"),
                  {"Image2", "Image4", "Image6", "Image9", "Image10", "(back)"}},
        SideChain{"Towns",
                  Side::modal("AdvToolBarButton10"),
                  {"StringGrid1", "GisMrrbLink", "GoogleGisMrrbLink", "(back)"}},
        SideChain{"WindProfile",
                  Side::modal("AdvToolBarButton19"),
                  {"qb0_Edit", "cseason_Edit", "ComboBox1", "z0_Edit", "vb0_Edit", "cdir_Edit",
                   "zmin_Edit", "StringGrid", "CheckBox1", "BitBtn4", "Save_BitBtn", "BitBtn7",
                   "BitBtn5", "(back)"}},
        SideChain{"Help", Side::modal("AdvToolBarButton13"), {"ListBox1", "BitBtn2", "(back)"}},
        SideChain{"About", Side::modal("AdvToolBarButton14", "BitBtn2"), {"BitBtn2", "(back)"}},
        SideChain{"Conversion",
                  Side::modal("AdvToolBarButton15", "BitBtn2"),
                  {"qb0_Edit", "vb0_Edit", "CheckBox1", "CheckBox2", "VB0StringGrid", "BitBtn2",
                   "(back)"}},
        // The abscissas' column, then the values' column.
        SideChain{"Interpolation",
                  Side::openInterpolation,
                  {"y1_Edit", "y2_Edit", "y3_Edit", "y4_Edit", "out1_Edit", "y5_Edit",
                   "Run1_BitBtn", "(back)"}},
        SideChain{"Frame",
                  Side::openFrame,
                  {"StringGrid10", "Save_BitBtn", "BitBtn7", "BitBtn5", "(back)"}}),
    [](const ::testing::TestParamInfo<SideChain>& info) { return std::string(info.param.name); });

} // namespace
} // namespace zarvo::ui::testing
