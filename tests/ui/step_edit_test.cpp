// The up-down arrows of the geometry fields: steps of 1 within [0, maximum],
// free typing, and numbers read and written the program's way whatever the
// process locale.
#include "gui_fixture.h"
#include "ui/step_edit.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <clocale>
#include <optional>
#include <string>

namespace zarvo::ui::testing {
namespace {

struct StepCase {
    const char* text;
    int direction;
    double maximum;
    std::optional<std::string> expected;
};

TEST(SteppedText, StepsWithinTheLimits) {
    const StepCase cases[] = {
        {"6", +1, 200, "7"},          {"6", -1, 200, "5"},
        {"199", +1, 200, "200"},      {"200", +1, 200, "200"},
        {"0", -1, 200, "0"},          {"0.5", -1, 200, "0"},
        {"250", +1, 200, "200"}, // typed beyond the limit: brought back first
        {"250", -1, 200, "199"},      {"-5", +1, 1000, "1"},
        {"18.5", +1, 1000, "19.5"},   {"999.5", +1, 1000, "1000"},
        {" 12 ", +1, 1000, "13"},     {"abc", +1, 1000, std::nullopt},
        {"", -1, 1000, std::nullopt}, {"1,5", +1, 1000, std::nullopt},
    };
    for (const StepCase& c : cases) {
        EXPECT_EQ(steppedText(c.text, c.direction, c.maximum), c.expected)
            << '"' << c.text << "\" " << c.direction;
    }
}

using StepEditTest = GuiTest;

// Gives the process back its locale when the test ends, however it ends.
class CommaLocale {
public:
    explicit CommaLocale(const QString& folder) : saved_(std::setlocale(LC_ALL, nullptr)) {
        qputenv("LOCPATH", folder.toLocal8Bit());
    }
    ~CommaLocale() {
        std::setlocale(LC_ALL, saved_.c_str());
        qunsetenv("LOCPATH");
    }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

private:
    std::string saved_;
};

StepEdit* stepEditOf(MainWindow& window, const char* field) {
    return window.findChild<StepEdit*>(QString::fromLatin1(field) + QStringLiteral("_UpDown"));
}

TEST_F(StepEditTest, ArrowsStopAtTheirLimitsWhileTypingIsFree) {
    StepEdit* height = stepEditOf(mainWindow(), "h_Edit");
    ASSERT_NE(height, nullptr);
    typeInto(height->lineEdit(), QStringLiteral("199"));
    QTest::mouseClick(&height->upButton(), Qt::LeftButton);
    EXPECT_EQ(model().hField.text(), "200");
    QTest::mouseClick(&height->upButton(), Qt::LeftButton);
    EXPECT_EQ(height->lineEdit().text(), QStringLiteral("200"));

    typeInto(height->lineEdit(), QStringLiteral("250"));
    EXPECT_EQ(model().hField.text(), "250");

    typeInto(height->lineEdit(), QStringLiteral("1"));
    QTest::keyClick(&height->lineEdit(), Qt::Key_Down);
    QTest::keyClick(&height->lineEdit(), Qt::Key_Down);
    EXPECT_EQ(model().hField.text(), "0");

    StepEdit* pitch = stepEditOf(mainWindow(), "Edit4");
    ASSERT_NE(pitch, nullptr);
    typeInto(pitch->lineEdit(), QStringLiteral("999"));
    QTest::keyClick(&pitch->lineEdit(), Qt::Key_Up);
    QTest::keyClick(&pitch->lineEdit(), Qt::Key_Up);
    EXPECT_EQ(model().roofPitch.text(), "1000");
    for (const char* field : {"d_Edit", "b_Edit"}) {
        EXPECT_NE(stepEditOf(mainWindow(), field), nullptr) << field;
    }
}

// The C library's locale (QApplication takes it from the environment) does
// not reach the numbers: under a locale with a decimal comma the arrows step
// "18.5" and the calculation writes "26.23".
TEST_F(StepEditTest, NumbersDoNotDependOnTheProcessLocale) {
    // The Bulgarian locale, built into a folder of the test's own.
    QTemporaryDir locales;
    ASSERT_TRUE(locales.isValid());
    if (QProcess::execute(QStringLiteral("localedef"),
                          {QStringLiteral("-i"), QStringLiteral("bg_BG"), QStringLiteral("-f"),
                           QStringLiteral("UTF-8"),
                           locales.filePath(QStringLiteral("bg_BG.UTF-8"))}) != 0) {
        GTEST_SKIP() << "localedef cannot build bg_BG.UTF-8 here";
    }
    const CommaLocale commaLocale(locales.path());
    ASSERT_NE(std::setlocale(LC_ALL, "bg_BG.UTF-8"), nullptr);
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");

    StepEdit* pitch = stepEditOf(mainWindow(), "Edit4");
    typeInto(pitch->lineEdit(), QStringLiteral("18.5"));
    QTest::keyClick(&pitch->lineEdit(), Qt::Key_Up);
    click("BitBtn9");
    click("BitBtn4");

    EXPECT_EQ(model().roofPitch.text(), "19.5");
    EXPECT_EQ(pitch->lineEdit().text(), QStringLiteral("19.5"));
    EXPECT_EQ(widget<QLineEdit>("vb0_Edit")->text(), QStringLiteral("26.23"));
    EXPECT_TRUE(dialogs.seen().empty());
}

} // namespace
} // namespace zarvo::ui::testing
