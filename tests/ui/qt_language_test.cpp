// Qt's own parts of the program in Bulgarian, as start-up loads Qt's
// translation (the tests' main loads it as the program's does): the buttons
// of the question and error boxes and of the file dialogs read as Qt's
// Bulgarian translation gives them, while the texts the program writes
// itself stay as they are ("Изход?", "Exit?", the conversion error).
#include "gui_fixture.h"

#include <QDialogButtonBox>
#include <QTest>

#include <algorithm>

namespace zarvo::ui::testing {
namespace {

using QtLanguageTest = GuiTest;

const QStringList kYesNo{QStringLiteral("&Да"), QStringLiteral("&Не")};

TEST_F(QtLanguageTest, QuestionAndErrorBoxesHaveBulgarianButtonsAndTheProgramsTexts) {
    dialogs.answerNextBox(QMessageBox::No);
    click("BitBtn2");
    click("BitBtn9");
    typeInto(*widget<QLineEdit>("qb0_Edit"), QStringLiteral("abc"));
    dialogs.answerNextBox(QMessageBox::Ok);
    click("BitBtn4");
    openSideWindow("AdvToolBarButton19", [this](QDialog& window) {
        dialogs.answerNextBox(QMessageBox::No);
        auto* exit = child<QAbstractButton>(window, "BitBtn5");
        ASSERT_NE(exit, nullptr);
        QTest::mouseClick(exit, Qt::LeftButton);
    });

    // The boxes, without the wind profile window they came up over.
    std::vector<SeenDialog> seen;
    for (const SeenDialog& dialog : dialogs.seen()) {
        if (!dialog.text.isEmpty()) {
            seen.push_back(dialog);
        }
    }
    ASSERT_EQ(seen.size(), 3U);
    EXPECT_EQ(seen[0].text, QStringLiteral("Изход?"));
    EXPECT_EQ(seen[0].buttonCaptions, kYesNo);
    EXPECT_EQ(seen[1].text, QStringLiteral("'abc' is not a valid floating point value"));
    EXPECT_EQ(seen[1].buttonCaptions, QStringList{QStringLiteral("Добре")});
    EXPECT_EQ(seen[2].text, QStringLiteral("Exit?"));
    EXPECT_EQ(seen[2].buttonCaptions, kYesNo);
}

// The captions of a file dialog's buttons, sorted.
QStringList buttonCaptions(const QFileDialog& dialog) {
    QStringList captions;
    if (const auto* box = dialog.findChild<QDialogButtonBox*>()) {
        for (const QAbstractButton* button : box->buttons()) {
            captions.push_back(button->text());
        }
    }
    std::sort(captions.begin(), captions.end());
    return captions;
}

TEST_F(QtLanguageTest, FileDialogsSaveAndOpenInBulgarian) {
    struct Case {
        const char* button;
        QStringList captions;
    };
    const Case cases[] = {
        {"AdvToolBarButton17", {QStringLiteral("&Запазване"), QStringLiteral("Отказ")}},
        {"AdvToolBarButton18", {QStringLiteral("&Отваряне"), QStringLiteral("Отказ")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        QStringList captions;
        dialogs.answerNextFileDialog([&captions](QFileDialog& dialog) {
            captions = buttonCaptions(dialog);
            dialog.reject();
        });
        clickToolbarButton(c.button);
        QTRY_COMPARE_WITH_TIMEOUT(dialogs.pendingAnswers(), std::size_t{0}, 5000);
        EXPECT_EQ(captions, c.captions);
    }
}

} // namespace
} // namespace zarvo::ui::testing
