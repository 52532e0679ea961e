// The interpolation calculator, opened from the toolbar without blocking the
// main window and driven through its fields: the worked examples, Enter as
// its default button, and the errors of a bad number or equal abscissas.
#include "app/interpolation_window_model.h"
#include "gui_fixture.h"
#include "ui/colours.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace zarvo::ui::testing {
namespace {

// The five inputs in reading order: x1, x, x2, the value at x1, the value
// at x2.
constexpr const char* kInputs[] = {"y1_Edit", "y2_Edit", "y3_Edit", "y4_Edit", "y5_Edit"};

struct Inputs {
    const char* texts[5];
};

class InterpolationWindowTest : public GuiTest {
protected:
    InterpolationWindowModel& calculator() { return session().app.interpolationModel(); }

    // Opens the calculator from the toolbar; null when no window came up.
    SideWindow* open() {
        clickToolbarButton("AdvToolBarButton16");
        SideWindow* view = sideWindows().view("TInterpol_Form");
        EXPECT_NE(view, nullptr);
        return view != nullptr && view->isVisible() ? view : nullptr;
    }

    QLineEdit* field(SideWindow& window, const char* name) {
        auto* edit = window.findChild<QLineEdit*>(QString::fromLatin1(name));
        EXPECT_NE(edit, nullptr) << "no field " << name;
        return edit;
    }

    // Replaces the field's text key by key, as a user types it.
    static void retype(QLineEdit* edit, const char* text) {
        ASSERT_NE(edit, nullptr);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, QString::fromLatin1(text));
    }

    void type(SideWindow& window, const Inputs& inputs) {
        for (std::size_t i = 0; i < std::size(kInputs); ++i) {
            retype(field(window, kInputs[i]), inputs.texts[i]);
        }
    }

    void calculate(SideWindow& window) {
        auto* run = window.findChild<QPushButton*>(QStringLiteral("Run1_BitBtn"));
        ASSERT_NE(run, nullptr);
        QTest::mouseClick(run, Qt::LeftButton);
    }
};

TEST_F(InterpolationWindowTest, OpensBesideTheMainWindowWhichStillTakesClicks) {
    SideWindow* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Interpolation"));
    EXPECT_EQ(window->size(), QSize(180, 131));
    EXPECT_TRUE(window->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(window->windowFlags() &
                 (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    const char* initial[] = {"10", "20", "30", "5", "15"};
    for (std::size_t i = 0; i < std::size(kInputs); ++i) {
        QLineEdit* edit = field(*window, kInputs[i]);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text(), QString::fromLatin1(initial[i])) << kInputs[i];
        EXPECT_EQ(edit->palette().color(QPalette::Base), kInputColour) << kInputs[i];
        EXPECT_EQ(edit->alignment(), Qt::AlignCenter) << kInputs[i];
    }
    QLineEdit* result = field(*window, "out1_Edit");
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->text().isEmpty());
    EXPECT_NE(result->palette().color(QPalette::Base), kInputColour);

    // A click on the main window, delivered as the window system delivers
    // it: a modal window would swallow it.
    QRadioButton* min = nullptr;
    for (QRadioButton* button : mainWindow().findChildren<QRadioButton*>()) {
        if (button->text() == QStringLiteral("Min") &&
            button->parentWidget()->objectName() == QStringLiteral("RadioGroup3")) {
            min = button;
        }
    }
    ASSERT_NE(min, nullptr);
    QTest::mouseClick(mainWindow().windowHandle(), Qt::LeftButton, {},
                      min->mapTo(&mainWindow(), min->rect().center()));
    EXPECT_EQ(model().cpiField.text(), "0.2");
    EXPECT_TRUE(window->isVisible());

    // Its close box hides it and keeps the texts for the next opening.
    retype(field(*window, "y2_Edit"), "25");
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(calculator().visible());
    window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(field(*window, "y2_Edit")->text(), QStringLiteral("25"));
}

// The worked examples: each gives its text, and a second click the same.
TEST_F(InterpolationWindowTest, CalculationGivesTheWorkedExamples) {
    struct Case {
        Inputs inputs;
        const char* expected;
    };
    const Case cases[] = {
        {{{"10", "20", "30", "5", "15"}}, "10"},
        {{{"0", "1", "3", "0", "1"}}, "0.333333333333333"},
        {{{"10", "40", "30", "5", "15"}}, "20"}, // beyond x2: extrapolated
        {{{"30", "25", "10", "15", "5"}}, "12.5"},
    };
    SideWindow* window = open();
    ASSERT_NE(window, nullptr);
    for (const Case& c : cases) {
        type(*window, c.inputs);
        calculate(*window);
        EXPECT_EQ(field(*window, "out1_Edit")->text(), QString::fromLatin1(c.expected));
        calculate(*window);
        EXPECT_EQ(field(*window, "out1_Edit")->text(), QString::fromLatin1(c.expected));
        EXPECT_EQ(calculator().valueAtXField.text(), c.expected);
    }
    EXPECT_TRUE(dialogs.seen().empty());
}

TEST_F(InterpolationWindowTest, EnterInAFieldRunsTheCalculation) {
    SideWindow* window = open();
    ASSERT_NE(window, nullptr);
    type(*window, {{"0", "1", "3", "0", "1"}});
    QTest::keyClick(field(*window, "y5_Edit"), Qt::Key_Return);
    EXPECT_EQ(field(*window, "out1_Edit")->text(), QStringLiteral("0.333333333333333"));
}

// A failed calculation shows the standard error box and leaves the last
// result standing.
TEST_F(InterpolationWindowTest, BadInputShowsTheErrorBoxAndKeepsTheResult) {
    struct Case {
        Inputs inputs;
        const char* message;
    };
    const Case cases[] = {
        {{{"10", "2O", "30", "5", "15"}}, "'2O' is not a valid floating point value"},
        // The first bad field in reading order is named.
        {{{"", "20", "30", "5", "x"}}, "'' is not a valid floating point value"},
        {{{"10", "20", "10", "5", "15"}}, "Floating point division by zero"},
        {{{"10", "20", "10", "5", "5"}}, "Invalid floating point operation"},
    };
    SideWindow* window = open();
    ASSERT_NE(window, nullptr);
    calculate(*window);
    ASSERT_EQ(field(*window, "out1_Edit")->text(), QStringLiteral("10"));
    for (const Case& c : cases) {
        type(*window, c.inputs);
        dialogs.answerNextBox(QMessageBox::Ok);
        calculate(*window);
        ASSERT_FALSE(dialogs.seen().empty());
        EXPECT_EQ(dialogs.seen().back().text, QString::fromLatin1(c.message));
        EXPECT_EQ(dialogs.seen().back().icon, QMessageBox::Critical);
        EXPECT_EQ(field(*window, "out1_Edit")->text(), QStringLiteral("10")) << c.message;
        EXPECT_TRUE(window->isVisible());
    }
}

} // namespace
} // namespace zarvo::ui::testing
