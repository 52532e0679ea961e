// The grids of the main window: header cells, which grids take typing, the
// current row that a click (and only a left click) chooses, and the pop-up
// menus that act on it.
#include "gui_fixture.h"
#include "ui/colours.h"

#include <QAction>
#include <QApplication>
#include <QTableView>
#include <QTest>

#include <vector>

namespace zarvo::ui::testing {
namespace {

using GridViewTest = GuiTest;

QPoint cellCentre(QTableView& view, int row, int col) {
    return view.visualRect(view.model()->index(row, col)).center();
}

QAction* action(QWidget& widget, const char* name) {
    for (QAction* a : widget.actions()) {
        if (a->objectName() == QLatin1String(name)) {
            return a;
        }
    }
    return nullptr;
}

TEST_F(GridViewTest, ALeftClickChoosesTheRowARightClickDoesNot) {
    auto* table = widget<QTableView>("StringGrid4");
    ASSERT_NE(table, nullptr);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cellCentre(*table, 5, 3));
    EXPECT_EQ(model().roofCoefficientTable.row(), 5U);
    EXPECT_EQ(table->model()->index(5, 3).data(Qt::BackgroundRole).value<QBrush>().color(),
              kCurrentRowColour);
    EXPECT_NE(table->model()->index(4, 3).data(Qt::BackgroundRole).value<QBrush>().color(),
              kCurrentRowColour);

    QTest::mouseClick(table->viewport(), Qt::RightButton, {}, cellCentre(*table, 7, 3));
    EXPECT_EQ(model().roofCoefficientTable.row(), 5U);
    // A header row cannot be chosen.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cellCentre(*table, 1, 3));
    EXPECT_EQ(model().roofCoefficientTable.row(), 5U);

    QAction* lower = action(*table, "N2");
    ASSERT_NE(lower, nullptr);
    EXPECT_EQ(lower->text(), QStringLiteral("Долна граница"));
    lower->trigger();
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(shownCell("StringGrid7", c, 0), shownCell("StringGrid4", c + 1, 5)) << c;
    }
}

TEST_F(GridViewTest, RoofTablePopUpMenuInItsOrder) {
    auto* table = widget<QTableView>("StringGrid4");
    const QList<QAction*> actions = table->actions();
    ASSERT_EQ(actions.size(), 4);
    EXPECT_EQ(actions[0]->text(), QStringLiteral("Долна граница"));
    EXPECT_EQ(actions[1]->text(), QStringLiteral("Горна граница"));
    EXPECT_TRUE(actions[2]->isSeparator());
    EXPECT_EQ(actions[3]->text(), QStringLiteral("Плосък покрив"));
    EXPECT_EQ(table->contextMenuPolicy(), Qt::ActionsContextMenu);
}

// Typing into the roof coefficient row reaches the model with every key,
// before the cell is left.
TEST_F(GridViewTest, TypingIntoTheRoofRowReachesTheModelAtOnce) {
    click("Button1");
    auto* row = widget<QTableView>("StringGrid5");
    QTest::mouseClick(row->viewport(), Qt::LeftButton, {}, cellCentre(*row, 0, 2));
    for (const QChar ch : QStringLiteral("-1.5")) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
    EXPECT_EQ(model().roofCoefficientRow.cell(2, 0), "-1.5");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(shownCell("StringGrid5", 2, 0), QStringLiteral("-1.5"));
}

TEST_F(GridViewTest, OnlyTheCoefficientRowsTakeTyping) {
    for (const char* name : {"StringGrid3", "StringGrid5"}) {
        auto* view = widget<QTableView>(name);
        EXPECT_TRUE(view->model()->flags(view->model()->index(0, 1)) & Qt::ItemIsEditable) << name;
    }
    for (const char* name :
         {"StringGrid1", "StringGrid4", "StringGrid6", "StringGrid7", "StringGrid10"}) {
        auto* view = widget<QTableView>(name);
        const QAbstractItemModel& cells = *view->model();
        for (int r = 0; r < cells.rowCount(); ++r) {
            for (int c = 0; c < cells.columnCount(); ++c) {
                EXPECT_FALSE(cells.flags(cells.index(r, c)) & Qt::ItemIsEditable)
                    << name << " " << c << "," << r;
            }
        }
    }
    // A key on a table that takes no typing changes nothing.
    auto* table = widget<QTableView>("StringGrid4");
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cellCentre(*table, 3, 3));
    const std::string before = model().roofCoefficientTable.cell(3, 3);
    QTest::sendKeyEvent(QTest::Click, table, Qt::Key_unknown, QStringLiteral("7"), Qt::NoModifier);
    EXPECT_EQ(model().roofCoefficientTable.cell(3, 3), before);
}

TEST_F(GridViewTest, HeaderCellsAreFixedAndCannotBeChosen) {
    auto* frame = widget<QTableView>("StringGrid10");
    const QAbstractItemModel& cells = *frame->model();
    EXPECT_FALSE(cells.flags(cells.index(0, 2)) & Qt::ItemIsSelectable);
    EXPECT_FALSE(cells.flags(cells.index(4, 0)) & Qt::ItemIsSelectable);
    EXPECT_TRUE(cells.flags(cells.index(4, 2)) & Qt::ItemIsSelectable);
    EXPECT_EQ(cells.index(0, 2).data(Qt::BackgroundRole).value<QBrush>().color(), kHeaderColour);
}

TEST_F(GridViewTest, FrameTablePopUpSavesAndClears) {
    click("BitBtn9");
    click("BitBtn4");
    auto* frame = widget<QTableView>("StringGrid10");
    const QList<QAction*> actions = frame->actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[0]->text(), QStringLiteral("Запис в excel"));
    EXPECT_TRUE(actions[0]->isEnabled());
    EXPECT_TRUE(actions[1]->isSeparator());
    EXPECT_EQ(actions[2]->text(), QStringLiteral("Изчисти"));
    ASSERT_FALSE(shownCell("StringGrid10", 1, 1).isEmpty());
    actions[2]->trigger();
    EXPECT_TRUE(shownCell("StringGrid10", 1, 1).isEmpty());
    EXPECT_EQ(shownCell("StringGrid10", 0, 1), QStringLiteral("A"));
}

// The results table's header texts stand in their own cells at start-up,
// as after a scheme choice: "m" fits its column once the columns have
// their widths, and the window is laid out before it is seen.
TEST_F(GridViewTest, ResultsHeadersAtStartUpAsAfterASchemeChoice) {
    auto* results = widget<QTableView>("StringGrid1");
    const auto spans = [results] {
        std::vector<int> spans;
        for (int row = 0; row < 2; ++row) {
            for (int col = 0; col < results->model()->columnCount(); ++col) {
                spans.push_back(results->columnSpan(row, col));
            }
        }
        return spans;
    };
    const std::vector<int> atStartUp = spans();
    EXPECT_EQ(shownCell("StringGrid1", 0, 1), QStringLiteral("m"));
    EXPECT_EQ(results->columnSpan(1, 0), 1);
    clickToolbarButton("AdvToolBarButton1");
    EXPECT_EQ(shownCell("StringGrid1", 0, 1), QStringLiteral("m"));
    EXPECT_EQ(spans(), atStartUp);
}

// A long table title runs on over the empty cells beside it.
TEST_F(GridViewTest, LongTitleSpansTheEmptyHeaderCells) {
    auto* table = widget<QTableView>("StringGrid4");
    EXPECT_GT(table->columnSpan(0, 0), 1);
    EXPECT_EQ(table->columnSpan(1, 2), 1);
}

} // namespace
} // namespace zarvo::ui::testing
