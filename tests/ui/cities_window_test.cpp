// The town table: opened from the toolbar; a double click anywhere on the
// grid copies the current town into the main window and closes the window;
// the links open their fixed addresses.
#include "gui_fixture.h"
#include "ui/cities_window.h"
#include "ui/picture.h"

#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include <functional>
#include <vector>

namespace zarvo::ui::testing {
namespace {

class CitiesWindowTest : public GuiTest {
protected:
    // Opens the window with its toolbar button and hands it to `drive`; the
    // window is closed afterwards if `drive` left it open.
    void openTowns(const std::function<void(CitiesWindow&)>& drive) {
        openSideWindow("AdvToolBarButton10", [&drive](QDialog& window) {
            auto* towns = qobject_cast<CitiesWindow*>(&window);
            ASSERT_NE(towns, nullptr);
            drive(*towns);
        });
    }

    static QTableView* grid(QDialog& window, const char* name = "StringGrid1") {
        auto* view = window.findChild<QTableView*>(QString::fromLatin1(name));
        EXPECT_NE(view, nullptr) << name;
        return view;
    }
    // The table's row of the town.
    static int rowOf(QTableView& view, const QString& town) {
        for (int row = 0; row < view.model()->rowCount(); ++row) {
            if (view.model()->index(row, 1).data().toString() == town) {
                return row;
            }
        }
        ADD_FAILURE() << "no town " << town.toStdString();
        return 0;
    }
    // A click or a double click on a cell, scrolled into view first. The
    // double click goes to the window as the system sends it: press,
    // release, and a second press that becomes the double click.
    static void clickCell(QTableView& view, int row, int col, bool twice = false) {
        const QModelIndex index = view.model()->index(row, col);
        view.scrollTo(index);
        const QPoint centre = view.visualRect(index).center();
        ASSERT_TRUE(view.viewport()->rect().contains(centre)) << row << "," << col;
        if (twice) {
            QWidget* window = view.window();
            QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {},
                               view.viewport()->mapTo(window, centre));
        } else {
            QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, centre);
        }
    }
};

TEST_F(CitiesWindowTest, OpensModalWithItsCaptionSizeTableAndMap) {
    openTowns([](CitiesWindow& window) {
        EXPECT_EQ(window.objectName(), QStringLiteral("TForm2"));
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Вятър за избрани градове от страната"));
        EXPECT_TRUE(window.isModal());
        EXPECT_EQ(window.size(), QSize(1080, 533));
        EXPECT_EQ(window.minimumSize(), window.maximumSize());
        EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);

        auto* map = window.findChild<Picture*>(QStringLiteral("CountryMap"));
        ASSERT_NE(map, nullptr);
        EXPECT_TRUE(map->isLoaded());
        EXPECT_TRUE(map->isDrawnAtItsSize());

        QTableView* towns = grid(window);
        QTableView* header = grid(window, "StringGrid1Header");
        ASSERT_TRUE(towns != nullptr && header != nullptr);
        EXPECT_EQ(towns->model()->rowCount(), 32);
        EXPECT_EQ(towns->model()->index(31, 1).data().toString(), QStringLiteral("Девня"));
        EXPECT_EQ(towns->model()->index(3, 3).data().toString(), QStringLiteral("0.60"));
        EXPECT_EQ(towns->columnWidth(1), 109);
        EXPECT_EQ(towns->rowHeight(5), 22);
        // The header row stays in view when the table is scrolled to its end.
        clickCell(*towns, 31, 1);
        const QModelIndex title = header->model()->index(0, 1);
        EXPECT_EQ(title.data().toString(), QStringLiteral("Град"));
        EXPECT_TRUE(header->viewport()->rect().contains(header->visualRect(title)));
        EXPECT_TRUE(header->isVisible());
        EXPECT_GT(towns->verticalScrollBar()->value(), 0);
    });
}

// Double-clicking "Варна" writes its vb,0, qb,0 and name into the main
// window and nothing else, and closes the window.
TEST_F(CitiesWindowTest, DoubleClickOnATownFillsTheMainWindowAndCloses) {
    openTowns([](CitiesWindow& window) {
        QTableView* towns = grid(window);
        ASSERT_NE(towns, nullptr);
        clickCell(*towns, rowOf(*towns, QStringLiteral("Варна")), 2, true);
        EXPECT_FALSE(window.isVisible());
    });
    EXPECT_FALSE(session().app.townsModel().visible());
    EXPECT_EQ(model().vb0Field.text(), "31");
    EXPECT_EQ(model().qb0Field.text(), "0.60");
    EXPECT_EQ(model().townLabel.text(), "Варна");
    EXPECT_EQ(widget<QLineEdit>("vb0_Edit")->text(), QStringLiteral("31"));
    EXPECT_EQ(widget<QLineEdit>("qb0_Edit")->text(), QStringLiteral("0.60"));
    EXPECT_EQ(widget<QLabel>("CityLabel")->text(), QStringLiteral("Варна"));
    // The terrain and the building stay as they were.
    EXPECT_EQ(widget<QComboBox>("ComboBox1")->currentText(), QStringLiteral("IV"));
    EXPECT_EQ(model().z0Field.text(), "1");
    EXPECT_EQ(model().zminField.text(), "10");
    EXPECT_EQ(model().hField.text(), "6");
}

// The double click acts on the current town, which follows the mouse and the
// arrow keys; a double click on the header row takes it too, and the next
// opening shows it again.
TEST_F(CitiesWindowTest, TheCurrentTownFollowsTheUserAndIsKeptForTheNextOpening) {
    int chosenRow = 0;
    openTowns([&chosenRow](CitiesWindow& window) {
        QTableView* towns = grid(window);
        QTableView* header = grid(window, "StringGrid1Header");
        ASSERT_TRUE(towns != nullptr && header != nullptr);
        const int ruse = rowOf(*towns, QStringLiteral("Русе"));
        clickCell(*towns, ruse, 1);
        QTest::keyClick(towns, Qt::Key_Down);
        chosenRow = towns->currentIndex().row();
        EXPECT_EQ(chosenRow, ruse + 1);
        clickCell(*header, 0, 1, true);
        EXPECT_FALSE(window.isVisible());
    });
    EXPECT_EQ(session().app.townsModel().townsGrid.row(), static_cast<std::size_t>(chosenRow));
    EXPECT_EQ(model().townLabel.text(), "Свищов");
    EXPECT_EQ(model().vb0Field.text(), "26.6");
    EXPECT_EQ(model().qb0Field.text(), "0.44");

    openTowns([chosenRow](CitiesWindow& window) {
        QTableView* towns = grid(window);
        ASSERT_NE(towns, nullptr);
        const QModelIndex current = towns->currentIndex();
        EXPECT_EQ(current.row(), chosenRow);
        EXPECT_TRUE(towns->viewport()->rect().contains(towns->visualRect(current)));
        QTest::keyClick(&window, Qt::Key_Escape);
        EXPECT_FALSE(window.isVisible());
    });
    EXPECT_EQ(model().townLabel.text(), "Свищов");
}

// Each link hands its own fixed address to the browser; the window stays.
TEST_F(CitiesWindowTest, LinksOpenTheirFixedAddresses) {
    std::vector<QUrl> opened;
    openTowns([&opened](CitiesWindow& window) {
        window.setLinkOpener([&opened](const QUrl& url) { opened.push_back(url); });
        bool textShown = false;
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            textShown =
                textShown ||
                (label->wordWrap() &&
                 label->text() == QStringLiteral("Подробна информация за по малките населени места "
                                                 "виж сайта на МИНИСТЕРСТВО НА РЕГИОНАЛНОТО "
                                                 "РАЗВИТИЕ И БЛАГОУСТРОЙСТВОТО - "));
        }
        EXPECT_TRUE(textShown);
        for (const char* name : {"GisMrrbLink", "GoogleGisMrrbLink"}) {
            auto* link = window.findChild<QLabel*>(QString::fromLatin1(name));
            ASSERT_NE(link, nullptr) << name;
            QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(8, link->height() / 2));
        }
        EXPECT_TRUE(window.isVisible());
    });
    ASSERT_EQ(opened.size(), 2U);
    EXPECT_EQ(opened[0], QUrl(QStringLiteral("https://gis.mrrb.government.bg/")));
    EXPECT_EQ(opened[1], QUrl(QStringLiteral("https://www.google.com/search?q=GIS+MRRB")));
}

} // namespace
} // namespace zarvo::ui::testing
