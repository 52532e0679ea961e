// The main window as it opens: its frame, its widgets named as the model's
// components, the start-up texts, the colours of the fields, the toolbar,
// the exit.
#include "gui_fixture.h"
#include "ui/colours.h"
#include "ui/toolbar.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <set>
#include <string>

namespace zarvo::ui::testing {
namespace {

using MainWindowTest = GuiTest;

TEST_F(MainWindowTest, OpensWithItsTitleFixedSizeAndNoMaximise) {
    MainWindow& window = mainWindow();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Zarvo - EN 1991-1-4  v.5.0"));
    EXPECT_EQ(window.size(), QSize(1411, 766));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(model().visible());
}

// Every component the model shows has its widget under its own name once
// every notebook page was shown; the hidden ones (the internal pressure
// selector, the parameter file's staging grid and the never-shown wall zone
// D) have none.
TEST_F(MainWindowTest, EveryShownComponentHasAWidgetOfItsName) {
    showEveryNotebookPage();
    const std::set<std::string> modelOnly{"cpi_Edit", "SaveStringGrid", "zoneD_Edit"};
    for (const Component* component : model().components()) {
        const QString name = QString::fromStdString(component->name());
        QWidget* found = mainWindow().findChild<QWidget*>(name);
        if (modelOnly.count(component->name()) != 0) {
            EXPECT_EQ(found, nullptr) << component->name();
            continue;
        }
        ASSERT_NE(found, nullptr) << "no widget for " << component->name();
        if (dynamic_cast<const Grid*>(component) != nullptr) {
            EXPECT_NE(qobject_cast<QTableView*>(found), nullptr) << component->name();
        } else if (dynamic_cast<const RadioGroup*>(component) != nullptr) {
            EXPECT_NE(qobject_cast<QGroupBox*>(found), nullptr) << component->name();
        } else if (dynamic_cast<const ComboBox*>(component) != nullptr) {
            EXPECT_NE(qobject_cast<QComboBox*>(found), nullptr) << component->name();
        } else if (dynamic_cast<const TextField*>(component) != nullptr) {
            EXPECT_TRUE(qobject_cast<QLineEdit*>(found) != nullptr ||
                        qobject_cast<QLabel*>(found) != nullptr)
                << component->name();
        }
    }
}

TEST_F(MainWindowTest, ShowsTheStartUpState) {
    EXPECT_EQ(widget<QLineEdit>("qb0_Edit")->text(), QStringLiteral("0.43"));
    EXPECT_EQ(widget<QLineEdit>("vb0_Edit")->text(), QStringLiteral("26.1"));
    EXPECT_EQ(widget<QLineEdit>("h_Edit")->text(), QStringLiteral("6"));
    EXPECT_EQ(widget<QLineEdit>("Edit4")->text(), QStringLiteral("18"));
    EXPECT_EQ(widget<QLabel>("CityLabel")->text(), QStringLiteral("......."));
    auto* zone = widget<QComboBox>("ComboBox1");
    // The category whose z0, kr and zmin the fields hold.
    EXPECT_EQ(zone->currentText(), QStringLiteral("IV"));
    EXPECT_EQ(zone->currentIndex(), 4);
    EXPECT_FALSE(widget<QLineEdit>("kr_Edit")->isEnabled());
    EXPECT_EQ(widget<QLineEdit>("Edit1")->text(),
              QStringLiteral("Избрана схема - Двускатен покрив 0 градуса"));
    EXPECT_EQ(widget<QStackedWidget>("Notebook")->currentWidget()->objectName(),
              QStringLiteral("3-W0"));
    EXPECT_EQ(widget<QStackedWidget>("Notebook1")->currentWidget()->objectName(),
              QStringLiteral("Fasade0"));
    EXPECT_EQ(shownCell("StringGrid3", 0, 0), QStringLiteral("-1.2"));
    EXPECT_EQ(shownCell("StringGrid1", 5, 1), QStringLiteral("kN/m2"));
    EXPECT_EQ(shownCell("StringGrid10", 0, 10), QStringLiteral("J"));
    EXPECT_FALSE(widget<QGroupBox>("RadioGroup1")->isEnabled());
    // The loaded-area choice serves every building scheme.
    EXPECT_TRUE(widget<QGroupBox>("RadioGroup2")->isEnabled());
    EXPECT_TRUE(widget<QGroupBox>("RadioGroup3")->isEnabled());
    EXPECT_EQ(mainWindow().toolbar().currentIndex(), 0);
}

TEST_F(MainWindowTest, InputsAreMoneyGreenDistancesSkyBluePressuresUncoloured) {
    showEveryNotebookPage();
    for (const char* name : {"qb0_Edit", "cseason_Edit", "cdir_Edit", "z0_Edit", "zmin_Edit",
                             "h_Edit", "d_Edit", "b_Edit", "Edit4", "Edit5", "Edit6", "Edit7"}) {
        EXPECT_EQ(widget<QLineEdit>(name)->palette().color(QPalette::Base), kInputColour) << name;
    }
    for (const char* name : {"emin_Edit", "e020_Edit", "L0_Edit", "b1_Edit"}) {
        EXPECT_EQ(widget<QLineEdit>(name)->palette().color(QPalette::Base), kDistanceColour)
            << name;
    }
    for (const char* name : {"zoneA_Edit", "F0_Edit", "NavesZoneA_Edit"}) {
        EXPECT_EQ(widget<QLineEdit>(name)->palette().color(QPalette::Base), QColor(Qt::white))
            << name;
    }
}

TEST_F(MainWindowTest, ToolbarPagesAndButtons) {
    Toolbar& toolbar = mainWindow().toolbar();
    ASSERT_EQ(toolbar.count(), 4);
    EXPECT_EQ(toolbar.tabText(0), QStringLiteral("Натоварване"));
    EXPECT_EQ(toolbar.tabText(1), QStringLiteral("Вид на покрива и посока на вятъра"));
    EXPECT_EQ(toolbar.tabText(2), QStringLiteral("Запис/Четене"));
    EXPECT_EQ(toolbar.tabText(3), QStringLiteral("Помощ"));
    struct Expected {
        const char* name;
        int page;
        const char* caption;
        bool enabled;
    };
    const Expected buttons[] = {
        {"AdvToolBarButton10", 0, "Карта", true},
        {"AdvToolBarButton11", 0, "Терен", true},
        {"AdvToolBarButton19", 0, "Ветрови профил по височина", true},
        {"AdvToolBarButton1", 1, "Плосък покрив 0", true},
        {"AdvToolBarButton6", 1, "Едноскатен покрив +90", true},
        {"AdvToolBarButton7", 1, "Едноскатен покрив +180", true},
        {"AdvToolBarButton9", 1, "Двускатен навес", true},
        {"AdvToolBarButton12", 2, "Записка (capture screen)", true},
        {"AdvToolBarButton17", 2, "Запис на параметри", true},
        {"AdvToolBarButton18", 2, "Четене на параметри", true},
        {"AdvToolBarButton13", 3, "Указания", true},
        {"AdvToolBarButton14", 3, "За програмата", true},
        {"AdvToolBarButton15", 3, "Скорост", true},
        {"AdvToolBarButton16", 3, "Интерполация", true},
    };
    for (const Expected& e : buttons) {
        QToolButton* button = toolbar.button(QString::fromLatin1(e.name));
        ASSERT_NE(button, nullptr) << e.name;
        EXPECT_TRUE(toolbar.widget(e.page)->isAncestorOf(button)) << e.name;
        EXPECT_EQ(button->text(), QString::fromUtf8(e.caption)) << e.name;
        EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon) << e.name;
        EXPECT_FALSE(button->icon().isNull()) << e.name;
        EXPECT_EQ(button->isEnabled(), e.enabled) << e.name;
    }
}

// A tab the user picks is the model's page; a page the model turns to is
// shown.
TEST_F(MainWindowTest, ToolbarPageFollowsTheModel) {
    Toolbar& toolbar = mainWindow().toolbar();
    QTest::mouseClick(toolbar.tabBar(), Qt::LeftButton, {}, toolbar.tabBar()->tabRect(2).center());
    EXPECT_EQ(model().toolbarPages.activeIndex(), 2U);
    model().toolbarPages.setActiveIndex(1);
    session().runner.refreshViews();
    EXPECT_EQ(toolbar.currentIndex(), 1);
}

TEST_F(MainWindowTest, ExitAnsweredNoKeepsTheWindowAndItsValues) {
    typeInto(*widget<QLineEdit>("h_Edit"), QStringLiteral("9"));
    dialogs.answerNextBox(QMessageBox::No);
    click("BitBtn2");
    ASSERT_EQ(dialogs.seen().size(), 1U);
    EXPECT_EQ(dialogs.seen()[0].text, QStringLiteral("Изход?"));
    EXPECT_EQ(dialogs.seen()[0].icon, QMessageBox::Question);
    EXPECT_EQ(dialogs.seen()[0].buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_TRUE(mainWindow().isVisible());
    EXPECT_EQ(widget<QLineEdit>("h_Edit")->text(), QStringLiteral("9"));
}

TEST_F(MainWindowTest, ExitAnsweredYesClosesTheWindow) {
    dialogs.answerNextBox(QMessageBox::Yes);
    click("BitBtn2");
    EXPECT_FALSE(mainWindow().isVisible());
    EXPECT_FALSE(model().visible());
}

TEST_F(MainWindowTest, CloseBoxEndsWithoutAsking) {
    EXPECT_TRUE(mainWindow().close());
    EXPECT_FALSE(mainWindow().isVisible());
    EXPECT_TRUE(dialogs.seen().empty());
}

} // namespace
} // namespace zarvo::ui::testing
