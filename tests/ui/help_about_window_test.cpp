// The help and the about windows, opened from the toolbar's "Помощ" page and
// driven through their widgets: the help text line by line with its colour
// legend, the about box's texts, and how each of them closes.
#include "app/about_window_model.h"
#include "app/help_window_model.h"
#include "gui_fixture.h"
#include "ui/colours.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <string_view>

namespace zarvo::ui::testing {
namespace {

QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Leaves a driven window closed even when a check failed half way, so that
// the toolbar click returns.
void leaveClosed(QDialog& window, Form& model) {
    if (window.isVisible()) {
        ADD_FAILURE() << "the window's own button did not close it";
        model.close();
        window.done(QDialog::Rejected);
    }
}

class HelpAboutWindowTest : public GuiTest {
protected:
    HelpWindowModel& help() { return session().app.helpModel(); }
    AboutWindowModel& about() { return session().app.aboutModel(); }

    static QPushButton* button(QDialog& window, const char* name) {
        auto* found = window.findChild<QPushButton*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << "no button " << name;
        return found;
    }
};

void expectHelpTextAndLegend(QDialog& window, const HelpWindowModel& help) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Помощ / Help"));
    EXPECT_EQ(window.size(), QSize(687, 662));
    EXPECT_TRUE(window.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(window.windowFlags() &
                 (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    auto* list = window.findChild<QListWidget*>(QStringLiteral("ListBox1"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(static_cast<std::size_t>(list->count()), help.lines().size());
    for (int i = 0; i < list->count(); ++i) {
        EXPECT_EQ(list->item(i)->text(), fromView(help.lines()[static_cast<std::size_t>(i)]))
            << "line " << i + 1;
    }
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Указания за правилна работа с програмата."));
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);

    struct Legend {
        const char* name;
        std::string_view text;
        QColor colour;
    };
    const Legend legend[] = {
        {"InputsLegend_Edit", kHelpLegendInputs, kInputColour},
        {"DistancesLegend_Edit", kHelpLegendDistances, kDistanceColour},
        {"PressuresLegend_Edit", kHelpLegendPressures, QColor(Qt::white)},
    };
    for (const Legend& entry : legend) {
        auto* edit = window.findChild<QLineEdit*>(QString::fromLatin1(entry.name));
        ASSERT_NE(edit, nullptr) << entry.name;
        EXPECT_EQ(edit->text(), fromView(entry.text)) << entry.name;
        EXPECT_FALSE(edit->isEnabled()) << entry.name;
        EXPECT_EQ(edit->palette().color(QPalette::Disabled, QPalette::Base), entry.colour)
            << entry.name;
    }
}

// The help shows the model's text in order; "Изход" closes it, and the
// next opening shows the list where the user left it.
TEST_F(HelpAboutWindowTest, HelpShowsEveryLineAndClosesWithItsButton) {
    int picked = -1;
    int scrolled = -1;
    dialogs.answerNextWindow([&](QDialog& window) {
        expectHelpTextAndLegend(window, help());
        auto* list = window.findChild<QListWidget*>(QStringLiteral("ListBox1"));
        if (list != nullptr && list->count() > 60) {
            list->scrollToBottom();
            QListWidgetItem* item = list->item(60);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(item).center());
            picked = list->currentRow();
            scrolled = list->verticalScrollBar()->value();
        }
        QTest::mouseClick(button(window, "BitBtn2"), Qt::LeftButton);
        leaveClosed(window, help());
    });
    clickToolbarButton("AdvToolBarButton13");
    EXPECT_FALSE(help().visible());
    SideWindow* view = sideWindows().view("THelp_Form");
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(picked, 60);
    EXPECT_GT(scrolled, 0);

    dialogs.answerNextWindow([&](QDialog& window) {
        auto* list = window.findChild<QListWidget*>(QStringLiteral("ListBox1"));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->currentRow(), picked);
        EXPECT_EQ(list->verticalScrollBar()->value(), scrolled);
        QTest::mouseClick(button(window, "BitBtn2"), Qt::LeftButton);
        leaveClosed(window, help());
    });
    clickToolbarButton("AdvToolBarButton13");
    EXPECT_FALSE(help().visible());
}

// The about box shows its texts on white; Escape and the window manager's
// close leave it open, "Затвори" closes it.
TEST_F(HelpAboutWindowTest, AboutShowsItsTextsAndOnlyItsButtonClosesIt) {
    bool driven = false;
    dialogs.answerNextWindow([&](QDialog& window) {
        driven = true;
        EXPECT_EQ(window.windowTitle(), QStringLiteral("За програмата"));
        EXPECT_EQ(window.size(), QSize(246, 526));
        EXPECT_FALSE(window.windowFlags() &
                     (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                      Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint));
        EXPECT_EQ(window.palette().color(QPalette::Window), QColor(Qt::white));

        const QList<QLabel*> labels = window.findChildren<QLabel*>();
        const auto shows = [&labels](std::string_view text) {
            for (const QLabel* label : labels) {
                if (label->isVisible() && label->text() == fromView(text)) {
                    return true;
                }
            }
            return false;
        };
        EXPECT_TRUE(shows("Zarvo EN 1991-1-4"));
        EXPECT_TRUE(shows("v.5.0"));
        EXPECT_TRUE(shows("Автора не носи отговорност за грешки в програмата!"));
        auto* picture = window.findChild<QLabel*>(QStringLiteral("Image1"));
        ASSERT_NE(picture, nullptr);
        EXPECT_FALSE(picture->pixmap().isNull());

        QTest::keyClick(&window, Qt::Key_Escape);
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(about().visible());
        EXPECT_FALSE(window.close());
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(about().visible());

        QPushButton* close = button(window, "BitBtn2");
        if (close != nullptr) {
            EXPECT_EQ(close->text(), QStringLiteral("Затвори"));
            QTest::mouseClick(close, Qt::LeftButton);
        }
        leaveClosed(window, about());
    });
    clickToolbarButton("AdvToolBarButton14");
    EXPECT_TRUE(driven);
    EXPECT_FALSE(about().visible());
    SideWindow* view = sideWindows().view("TAboutForm");
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->isVisible());
}

} // namespace
} // namespace zarvo::ui::testing
