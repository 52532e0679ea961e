// The windows on the screen they are given: CTest runs these tests under
// Xvfb at several screen sizes and at a scale factor of 1.5 (ZARVO_SCREEN
// names the screen as Xvfb made it, in pixels). A window the screen holds
// shows its client area whole at its usual place; one it does not hold
// takes the available area and scrolls, and every field, table, drawing and
// command can still be brought into view and hit by the mouse, and is
// scrolled into view when the keyboard reaches it.
#include "gui_fixture.h"
#include "ui/client_area.h"
#include "ui/load_cases_window.h"
#include "ui/toolbar.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

namespace zarvo::ui::testing {
namespace {

QRect availableArea() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// The room the available area leaves a window's client area.
QSize roomFor(const QWidget& window) {
    return availableArea().size() - (window.frameGeometry().size() - window.size());
}

QString describe(const QWidget& widget) {
    return widget.objectName().isEmpty() ? QString::fromLatin1(widget.metaObject()->className())
                                         : widget.objectName();
}

// True when the whole of `widget` is in the part of its window's client
// area that is shown, or, for a widget larger than that part, when as much
// of it as the part can take is shown.
bool shownWhole(const ClientArea& client, const QWidget& widget) {
    const QWidget* viewport = client.viewport();
    const QRect box(widget.mapTo(viewport, QPoint(0, 0)), widget.size());
    const QRect shown = box.intersected(viewport->rect());
    return shown.width() == std::min(box.width(), viewport->width()) &&
           shown.height() == std::min(box.height(), viewport->height());
}

// True when a click at the middle of the shown part of `widget` lands on it
// (or on a part of it, such as a spin box's field).
bool hitByTheMouse(const ClientArea& client, QWidget& widget) {
    const QWidget* viewport = client.viewport();
    const QRect box(widget.mapTo(viewport, QPoint(0, 0)), widget.size());
    const QRect shown = box.intersected(viewport->rect());
    if (shown.isEmpty()) {
        return false;
    }
    const QWidget* hit = QApplication::widgetAt(viewport->mapToGlobal(shown.center()));
    return hit == &widget || (hit != nullptr && widget.isAncestorOf(hit));
}

// The widgets a user works with on the shown pages: fields, selectors,
// tables, buttons, and the notebooks with their drawings.
std::vector<QWidget*> workedWidgets(const ClientArea& client) {
    std::vector<QWidget*> found;
    QWidget& content = client.content();
    for (QWidget* widget : content.findChildren<QWidget*>()) {
        const bool worked = qobject_cast<QAbstractButton*>(widget) != nullptr ||
                            qobject_cast<QLineEdit*>(widget) != nullptr ||
                            qobject_cast<QComboBox*>(widget) != nullptr ||
                            qobject_cast<QAbstractItemView*>(widget) != nullptr ||
                            qobject_cast<QStackedWidget*>(widget) != nullptr ||
                            qobject_cast<QTabBar*>(widget) != nullptr;
        // A combo box's own field is reached through the combo box.
        const bool part = qobject_cast<QComboBox*>(widget->parentWidget()) != nullptr;
        if (worked && !part && widget->isVisibleTo(&content) && widget->isEnabled()) {
            found.push_back(widget);
        }
    }
    return found;
}

// Every worked widget of the window as it stands: one that takes the focus
// is given it (as a click or a mnemonic would) and must then be in view; a
// notebook is scrolled to. Either way the mouse must then hit it.
void expectEveryWidgetReachable(ClientArea& client, const QString& where) {
    const std::vector<QWidget*> widgets = workedWidgets(client);
    EXPECT_FALSE(widgets.empty()) << where.toStdString();
    for (QWidget* widget : widgets) {
        SCOPED_TRACE((where + QLatin1String(": ") + describe(*widget)).toStdString());
        if (widget->focusPolicy() & Qt::ClickFocus) {
            // The focus must come to it from elsewhere, in a window that has
            // the keyboard (the X server hands that over in its own time).
            if (QApplication::focusWidget() == widget) {
                widget->clearFocus();
            }
            QWidget* window = widget->window();
            const bool focused = QTest::qWaitFor([window, widget] {
                if (QApplication::activeWindow() != window) {
                    window->activateWindow();
                }
                widget->setFocus(Qt::OtherFocusReason);
                return QApplication::focusWidget() == widget;
            });
            ASSERT_TRUE(focused) << "the focus is on "
                                 << (QApplication::focusWidget() != nullptr
                                         ? describe(*QApplication::focusWidget()).toStdString()
                                         : std::string("nothing"));
        } else {
            // Scrolled to, as with the scroll bars.
            client.bringIntoView(*widget);
        }
        EXPECT_TRUE(shownWhole(client, *widget));
        EXPECT_TRUE(hitByTheMouse(client, *widget));
    }
}

class ScreenFitTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        // The window must have the keyboard for the Tab walk.
        mainWindow().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow()));
    }
};

// The tests prove something only on the screen CTest asked Xvfb for.
TEST_F(ScreenFitTest, RunsOnTheScreenItWasGiven) {
    const QByteArray given = qgetenv("ZARVO_SCREEN");
    ASSERT_FALSE(given.isEmpty()) << "ZARVO_SCREEN names the screen, such as 1366x768";
    const QList<QByteArray> sides = given.split('x');
    ASSERT_EQ(sides.size(), 2);
    EXPECT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen->devicePixelRatio();
    EXPECT_NEAR(screen->geometry().width() * ratio, sides[0].toInt(), 2);
    EXPECT_NEAR(screen->geometry().height() * ratio, sides[1].toInt(), 2);
}

TEST_F(ScreenFitTest, MainWindowStandsWithinTheAvailableArea) {
    MainWindow& window = mainWindow();
    ClientArea& client = window.clientArea();
    const QRect area = availableArea();
    const QRect frame = window.frameGeometry();
    EXPECT_TRUE(area.contains(frame))
        << frame.x() << ',' << frame.y() << ' ' << frame.width() << 'x' << frame.height();
    const QSize room = roomFor(window);
    const QSize fixed(MainWindow::kClientWidth, MainWindow::kClientHeight);
    EXPECT_EQ(client.clientSize(), fixed);
    if (room.width() >= fixed.width() && room.height() >= fixed.height()) {
        // Its own size, centred, nothing scrolled.
        EXPECT_EQ(window.size(), fixed);
        EXPECT_TRUE(client.showsWhole());
        EXPECT_FALSE(client.horizontalScrollBar()->isVisible());
        EXPECT_FALSE(client.verticalScrollBar()->isVisible());
        EXPECT_LE((frame.center() - area.center()).manhattanLength(), 2);
    } else {
        // The available area, in the way the client area does not fit.
        EXPECT_FALSE(client.showsWhole());
        if (fixed.width() > room.width()) {
            EXPECT_EQ(frame.width(), area.width());
            EXPECT_TRUE(client.horizontalScrollBar()->isVisible());
        }
        if (fixed.height() > room.height()) {
            EXPECT_EQ(frame.height(), area.height());
            EXPECT_TRUE(client.verticalScrollBar()->isVisible());
        }
    }
    // The picture for the report is the whole client area, however little
    // of it the screen shows.
    const QImage picture = session().capture.capture();
    EXPECT_EQ(picture.size(), fixed + (frame.size() - window.size()) + QSize(10, 10));
}

// Each toolbar page and each scheme's notebook pages in turn.
TEST_F(ScreenFitTest, EveryFieldTableDrawingAndCommandOfTheMainWindowCanBeReached) {
    ClientArea& client = mainWindow().clientArea();
    Toolbar& toolbar = mainWindow().toolbar();
    for (int page = 0; page < toolbar.count(); ++page) {
        toolbar.tabBar()->setCurrentIndex(page);
        expectEveryWidgetReachable(client, QStringLiteral("toolbar page %1").arg(page));
    }
    // The scheme buttons show every notebook page with its fields.
    for (int scheme = 1; scheme <= 9; ++scheme) {
        const QString button = QStringLiteral("AdvToolBarButton%1").arg(scheme);
        clickToolbarButton(button.toLatin1().constData());
        expectEveryWidgetReachable(client, button);
    }
}

// Tab and Shift+Tab bring every stop into view, the commands at the bottom
// and the drawings' fields at the right included.
TEST_F(ScreenFitTest, TheKeyboardScrollsEveryStopOfTheMainWindowIntoView) {
    ClientArea& client = mainWindow().clientArea();
    QWidget* first = mainWindow().toolbar().tabBar();
    for (const Qt::KeyboardModifiers direction : {Qt::NoModifier, Qt::ShiftModifier}) {
        first->setFocus(Qt::TabFocusReason);
        std::vector<std::string> commands;
        for (int i = 0; i < 200; ++i) {
            QWidget* stop = QApplication::focusWidget();
            ASSERT_NE(stop, nullptr);
            SCOPED_TRACE(describe(*stop).toStdString());
            EXPECT_TRUE(shownWhole(client, *stop));
            EXPECT_TRUE(hitByTheMouse(client, *stop));
            if (stop->objectName().startsWith(QLatin1String("BitBtn"))) {
                commands.push_back(stop->objectName().toStdString());
            }
            QTest::keyClick(stop, Qt::Key_Tab, direction);
            if (QApplication::focusWidget() == first) {
                break;
            }
        }
        EXPECT_EQ(QApplication::focusWidget(), first);
        EXPECT_EQ(commands.size(), 6U); // the swap button and the five commands
    }
}

// Checks a side window's place and size and that its controls are in reach:
// its usual size and place (centred) where the screen holds it, within the
// available area always.
void expectSideWindowFits(QDialog& window) {
    SCOPED_TRACE(window.objectName().toStdString());
    ClientArea* client = ClientArea::of(window);
    ASSERT_NE(client, nullptr);
    const QRect area = availableArea();
    const QRect frame = window.frameGeometry();
    EXPECT_TRUE(area.contains(frame));
    const QSize room = roomFor(window);
    const QSize fixed = client->clientSize();
    if (room.width() >= fixed.width() && room.height() >= fixed.height()) {
        EXPECT_EQ(window.size(), fixed);
        EXPECT_LE((frame.center() - area.center()).manhattanLength(), 2);
    } else {
        EXPECT_FALSE(client->showsWhole());
    }
    expectEveryWidgetReachable(*client, window.objectName());
}

// Each side window, opened from the toolbar; the modal ones closed by the
// title bar's close box or, without one, by their own button.
TEST_F(ScreenFitTest, SideWindowsStandWithinTheAvailableArea) {
    struct Case {
        const char* opener;
        const char* closer; // null: the close box
    };
    const Case cases[] = {{"AdvToolBarButton10", nullptr},   {"AdvToolBarButton11", nullptr},
                          {"AdvToolBarButton19", nullptr},   {"AdvToolBarButton13", nullptr},
                          {"AdvToolBarButton14", "BitBtn2"}, {"AdvToolBarButton15", "BitBtn2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opener);
        openSideWindow(c.opener, expectSideWindowFits, [&c](QDialog& window) {
            if (c.closer == nullptr) {
                window.reject();
            } else if (auto* button = child<QAbstractButton>(window, c.closer)) {
                button->click();
            }
        });
    }
    // The calculator stays open beside the main window.
    clickToolbarButton("AdvToolBarButton16");
    auto* calculator = sideWindows().view("TInterpol_Form");
    ASSERT_NE(calculator, nullptr);
    ASSERT_TRUE(calculator->isVisible());
    expectSideWindowFits(*calculator);
}

// The frame window opens at 1100, 478 where that keeps it on the screen,
// otherwise as near there as the available area lets it.
TEST_F(ScreenFitTest, FrameWindowStandsAtItsPlaceOrAsNearAsTheScreenLetsIt) {
    click("BitBtn9");
    click("BitBtn4");
    click("BitBtn5");
    FrameWindow& window = frameWindow();
    ASSERT_TRUE(window.isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect area = availableArea();
    const QRect frame = window.frameGeometry();
    EXPECT_TRUE(area.contains(frame));
    // Moved in only as far as it has to be.
    const QPoint place(std::max(area.left(), std::min(1100, area.right() + 1 - frame.width())),
                       std::max(area.top(), std::min(478, area.bottom() + 1 - frame.height())));
    EXPECT_EQ(frame.topLeft(), place);
    ClientArea* client = ClientArea::of(window);
    ASSERT_NE(client, nullptr);
    expectEveryWidgetReachable(*client, QStringLiteral("TFrameForm"));
}

// The last cell of each table, scrolled to, is in view; the button is in
// reach of the mouse.
void expectLoadCasesInReach(QDialog& window, const QString& where) {
    SCOPED_TRACE(where.toStdString());
    const QList<QTableView*> tables = window.findChildren<QTableView*>();
    EXPECT_EQ(tables.size(), 3);
    for (QTableView* table : tables) {
        const QAbstractItemModel& cells = *table->model();
        ASSERT_GT(cells.rowCount(), 1) << table->objectName().toStdString();
        // Scroll bars to reach by the mouse where the cells do not fit (once
        // the resized window has laid its tables out).
        const auto barsFit = [table] {
            return table->horizontalScrollBar()->isVisible() ==
                       (table->horizontalHeader()->length() > table->viewport()->width()) &&
                   table->verticalScrollBar()->isVisible() ==
                       (table->verticalHeader()->length() > table->viewport()->height());
        };
        EXPECT_TRUE(QTest::qWaitFor(barsFit)) << table->objectName().toStdString();
        const QModelIndex last = cells.index(cells.rowCount() - 1, cells.columnCount() - 1);
        table->scrollTo(last);
        const QRect cell = table->visualRect(last);
        const QRect shown = cell.intersected(table->viewport()->rect());
        EXPECT_EQ(shown.height(), std::min(cell.height(), table->viewport()->height()))
            << table->objectName().toStdString();
        EXPECT_GT(shown.width(), 0) << table->objectName().toStdString();
    }
    auto* save = window.findChild<QPushButton*>(QStringLiteral("Save_Button"));
    ASSERT_NE(save, nullptr);
    EXPECT_TRUE(window.rect().contains(QRect(save->mapTo(&window, QPoint(0, 0)), save->size())));
    EXPECT_EQ(QApplication::widgetAt(save->mapToGlobal(save->rect().center())), save);
}

// "Товарни случаи" of the duopitch hall: at its usual size where the screen
// holds it, the available area where it does not, and made smaller still
// by the user, its tables scroll to every cell.
TEST_F(ScreenFitTest, LoadCasesWindowStandsWithinTheAvailableAreaAndItsTablesScroll) {
    clickToolbarButton("AdvToolBarButton3");
    click("LoadCases");
    QDialog* window = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String("TLoadCasesForm")) {
            window = qobject_cast<QDialog*>(top);
        }
    }
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const QRect area = availableArea();
    const QRect frame = window->frameGeometry();
    EXPECT_TRUE(area.contains(frame))
        << frame.x() << ',' << frame.y() << ' ' << frame.width() << 'x' << frame.height();
    EXPECT_EQ(window->size(), LoadCasesWindow::kUsualSize.boundedTo(roomFor(*window)));
    expectLoadCasesInReach(*window, QStringLiteral("as it opens"));

    window->resize(480, 360);
    ASSERT_TRUE(QTest::qWaitFor([window] { return window->size() == QSize(480, 360); }));
    expectLoadCasesInReach(*window, QStringLiteral("made small"));
    window->close();
}

} // namespace
} // namespace zarvo::ui::testing
