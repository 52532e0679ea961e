// The frame comparison window: where and how it opens, what its table shows,
// its buttons, and that it keeps its columns between frame commands.
#include "gui_fixture.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace zarvo::ui::testing {
namespace {

// Helpers for reading the frame window's table through its view, finding its buttons and running
// the main-window commands that fill and show it.
class FrameWindowTest : public GuiTest {
protected:
    // Column first, then row, as in Grid::cell(c, r); an empty string when the view is not found,
    // so a failed lookup shows as a mismatch instead of a crash.
    QString frameCell(int col, int row) {
        auto* view = frameWindow().findChild<QAbstractItemView*>(QStringLiteral("StringGrid10"));
        return view == nullptr ? QString() : view->model()->index(row, col).data().toString();
    }
    QPushButton* frameButton(const char* name) {
        return frameWindow().findChild<QPushButton*>(QString::fromLatin1(name));
    }
    // Clicks these three main-window buttons in this order; the tests below expect the window to
    // be shown and its table filled afterwards.
    void calculateAndFrame() {
        click("BitBtn9");
        click("BitBtn4");
        click("BitBtn5");
    }
};

// Before any command the window exists but is hidden; afterwards it is non-modal, at a fixed
// place, with a fixed size since its minimum and maximum sizes are equal.
TEST_F(FrameWindowTest, IsHiddenUntilTheFrameCommandShowsItAtItsPlace) {
    FrameWindow& window = frameWindow();
    EXPECT_FALSE(window.isVisible());
    calculateAndFrame();
    ASSERT_TRUE(window.isVisible());
    EXPECT_FALSE(window.isModal());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Натоварване за една рамка"));
    EXPECT_EQ(window.size(), QSize(436, 302));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(window.pos(), QPoint(1100, 478));
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    // The main window stays usable.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Every cell of the model's 6 by 12 comparison table must appear unchanged in the view; the checks
// after the loop pin a few known values.
TEST_F(FrameWindowTest, ShowsTheModelsTableLabelsAndButtons) {
    calculateAndFrame();
    const Grid& grid = frameModel().comparisonTable;
    ASSERT_EQ(grid.cols(), 6U);
    ASSERT_EQ(grid.rows(), 12U);
    for (std::size_t r = 0; r < grid.rows(); ++r) {
        for (std::size_t c = 0; c < grid.cols(); ++c) {
            EXPECT_EQ(frameCell(static_cast<int>(c), static_cast<int>(r)),
                      QString::fromStdString(grid.cell(c, r)))
                << c << "," << r;
        }
    }
    EXPECT_EQ(frameCell(1, 1), QStringLiteral("Max"));
    EXPECT_EQ(frameCell(1, 5), shownCell("StringGrid10", 1, 4)); // zone D pressure
    EXPECT_EQ(frameWindow().findChild<QLabel*>(QStringLiteral("Label1"))->text(),
              QStringLiteral("Max(cpi=-0.3)"));
    EXPECT_EQ(frameWindow().findChild<QLabel*>(QStringLiteral("Label2"))->text(),
              QStringLiteral("Min (cpi=+0.2)"));
    ASSERT_NE(frameButton("Save_BitBtn"), nullptr);
    EXPECT_EQ(frameButton("Save_BitBtn")->text(), QStringLiteral("Запис на     резултати"));
    EXPECT_TRUE(frameButton("Save_BitBtn")->isEnabled());
    EXPECT_EQ(frameButton("BitBtn7")->text(), QStringLiteral("Изчистване   таблица"));
    EXPECT_EQ(frameButton("BitBtn5")->text(), QStringLiteral("Изход"));
}

// After closing, choosing Min and running BitBtn4 and BitBtn5 again must leave the Max value in
// column 2 as it was and put a different, non-empty value in column 5.
TEST_F(FrameWindowTest, ClosingKeepsTheMaxColumnsForTheMinRun) {
    calculateAndFrame();
    const QString maxLoad = frameCell(2, 2);
    ASSERT_FALSE(maxLoad.isEmpty());
    QTest::mouseClick(frameButton("BitBtn5"), Qt::LeftButton);
    EXPECT_FALSE(frameWindow().isVisible());
    EXPECT_FALSE(frameModel().visible());

    // The parent check limits the click to the Min item of RadioGroup3; a "Min" item in any other
    // group is left alone.
    for (QRadioButton* button : mainWindow().findChildren<QRadioButton*>()) {
        if (button->text() == QStringLiteral("Min") &&
            button->parentWidget()->objectName() == QStringLiteral("RadioGroup3")) {
            QTest::mouseClick(button, Qt::LeftButton);
        }
    }
    click("BitBtn4");
    click("BitBtn5");
    EXPECT_TRUE(frameWindow().isVisible());
    EXPECT_EQ(frameCell(2, 2), maxLoad);
    EXPECT_FALSE(frameCell(5, 2).isEmpty());
    EXPECT_NE(frameCell(5, 2), maxLoad);
}

// BitBtn7 empties the data cells but keeps the first column's "A"; AdvToolBarButton1 empties them
// too and keeps the "Max" heading.
TEST_F(FrameWindowTest, ClearButtonAndSchemeChoiceEmptyTheTable) {
    calculateAndFrame();
    QTest::mouseClick(frameButton("BitBtn7"), Qt::LeftButton);
    EXPECT_TRUE(frameCell(1, 2).isEmpty());
    EXPECT_EQ(frameCell(0, 2), QStringLiteral("A"));
    EXPECT_TRUE(frameWindow().isVisible());

    calculateAndFrame();
    ASSERT_FALSE(frameCell(1, 2).isEmpty());
    clickToolbarButton("AdvToolBarButton1");
    EXPECT_TRUE(frameCell(1, 2).isEmpty());
    EXPECT_EQ(frameCell(1, 1), QStringLiteral("Max"));
}

// Both the close box and Escape only hide the window, since BitBtn5 alone shows it again; the
// model's visible flag follows each hide, and the main window stays visible.
TEST_F(FrameWindowTest, CloseBoxAndEscapeHideItAndTheModelKnows) {
    calculateAndFrame();
    frameWindow().close();
    EXPECT_FALSE(frameWindow().isVisible());
    EXPECT_FALSE(frameModel().visible());

    click("BitBtn5");
    ASSERT_TRUE(frameWindow().isVisible());
    QTest::keyClick(&frameWindow(), Qt::Key_Escape);
    EXPECT_FALSE(frameWindow().isVisible());
    EXPECT_FALSE(frameModel().visible());
    EXPECT_TRUE(mainWindow().isVisible());
}

} // namespace
} // namespace zarvo::ui::testing
