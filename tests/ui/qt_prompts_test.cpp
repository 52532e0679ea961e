// The Qt boxes and dialogs behind the models' prompts: captions, icons,
// buttons, and the file dialogs' filter, suffix and preset name.
#include "gui_fixture.h"
#include "ui/qt_prompts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QPointer>
#include <QSplashScreen>
#include <QTemporaryDir>
#include <QTimer>

namespace zarvo::ui::testing {
namespace {

TEST(QtNameFilters, DescriptionAndPatternPairs) {
    const std::pair<const char*, const char*> cases[] = {
        {"xls|*.xls", "xls (*.xls)"},
        {"Books|*.xls;*.xlsx", "Books (*.xls *.xlsx)"},
        {"A|*.a|B|*.b", "A (*.a);;B (*.b)"},
        {"", ""},
        {"odd", ""},
    };
    for (const auto& [filter, expected] : cases) {
        EXPECT_EQ(qtNameFilters(filter), QString::fromLatin1(expected)) << filter;
    }
}

class QtPromptsTest : public ::testing::Test {
protected:
    DialogWatcher dialogs;
    QtPrompts prompts;
};

TEST_F(QtPromptsTest, MessageBoxWithCaptionIconAndOk) {
    dialogs.answerNextBox(QMessageBox::Ok);
    prompts.message("Грешка !", "Избери коефициенти за покрив зони A,B,C",
                    MessageIcon::Exclamation);
    ASSERT_EQ(dialogs.seen().size(), 1U);
    EXPECT_EQ(dialogs.seen()[0].title, QStringLiteral("Грешка !"));
    EXPECT_EQ(dialogs.seen()[0].text, QStringLiteral("Избери коефициенти за покрив зони A,B,C"));
    EXPECT_EQ(dialogs.seen()[0].icon, QMessageBox::Warning);
    EXPECT_EQ(dialogs.seen()[0].buttons, QMessageBox::Ok);
}

TEST_F(QtPromptsTest, StandardErrorBoxCarriesTheProgramsName) {
    dialogs.answerNextBox(QMessageBox::Ok);
    prompts.error("Floating point division by zero");
    ASSERT_EQ(dialogs.seen().size(), 1U);
    EXPECT_EQ(dialogs.seen()[0].title, QStringLiteral("Zarvo"));
    EXPECT_EQ(dialogs.seen()[0].icon, QMessageBox::Critical);
}

// A box of start-up over the splash: the splash's time runs out while the
// box is open, and the splash deletes itself; the box stays until answered.
TEST_F(QtPromptsTest, BoxOverTheSplashOutlivesTheSplash) {
    dialogs.setEnabled(false);
    auto* splash = new QSplashScreen(QPixmap(40, 40));
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->show();
    QApplication::setActiveWindow(splash);
    ASSERT_EQ(QApplication::activeWindow(), splash);
    const QPointer<QSplashScreen> alive(splash);
    QTimer::singleShot(0, splash, [splash] { splash->close(); });
    bool openAfterTheSplash = false;
    QTimer::singleShot(100, &dialogs, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        openAfterTheSplash = box != nullptr && alive.isNull();
        if (box != nullptr) {
            box->accept();
        }
    });
    prompts.error("Cannot read 'roof flat cpe10.xls': the file does not exist");
    EXPECT_TRUE(openAfterTheSplash);
    EXPECT_TRUE(alive.isNull());
}

TEST_F(QtPromptsTest, QuestionAnswersYesOrNo) {
    dialogs.answerNextBox(QMessageBox::Yes);
    EXPECT_TRUE(prompts.confirm("", "Изход?", MessageIcon::Question));
    dialogs.answerNextBox(QMessageBox::No);
    EXPECT_FALSE(prompts.confirm("", "Изход?", MessageIcon::Question));
    ASSERT_EQ(dialogs.seen().size(), 2U);
    EXPECT_EQ(dialogs.seen()[0].title, QStringLiteral("Zarvo"));
    EXPECT_EQ(dialogs.seen()[0].icon, QMessageBox::Question);
    EXPECT_EQ(dialogs.seen()[0].buttons, QMessageBox::Yes | QMessageBox::No);
}

TEST_F(QtPromptsTest, SaveDialogPresetsNameFilterAndSuffix) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString chosen = folder.filePath(QStringLiteral("frame loads"));
    dialogs.answerNextFileDialog([&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dialog.nameFilters(), QStringList{QStringLiteral("xls (*.xls)")});
        EXPECT_EQ(dialog.defaultSuffix(), QStringLiteral("xls"));
        EXPECT_FALSE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
        ASSERT_FALSE(dialog.selectedFiles().isEmpty());
        EXPECT_TRUE(
            dialog.selectedFiles().constFirst().endsWith(QStringLiteral("table results.xls")));
        dialog.selectFile(chosen);
        static_cast<QDialog&>(dialog).accept(); // the file dialog's own checks run
    });
    FileDialogOptions options;
    options.fileName = "table results.xls";
    options.filter = "xls|*.xls";
    options.defaultExt = "xls";
    options.overwritePrompt = true;
    const auto path = prompts.saveFileName(options);
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(QString::fromStdString(*path), chosen + QStringLiteral(".xls"));
}

// A name in a folder that is not there is refused inside the dialog: a box
// names the folder, and the dialog stays open for another name.
TEST_F(QtPromptsTest, SaveDialogRefusesAFolderThatIsNotThereAndStaysOpen) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString missing = folder.filePath(QStringLiteral("missing/frame loads.xls"));
    const QString chosen = folder.filePath(QStringLiteral("frame loads.xls"));
    SeenDialog refusal;
    bool openAfterRefusal = false;
    dialogs.answerNextFileDialog([&](QFileDialog& dialog) {
        // Typed as a name under the folder shown.
        dialog.setDirectory(folder.path());
        dialog.selectFile(QStringLiteral("missing/frame loads.xls"));
        EXPECT_EQ(dialog.selectedFiles(), QStringList{missing});
        // The box comes up inside the dialog's own loop, while the watcher
        // is busy with the dialog.
        QTimer::singleShot(0, &dialog, [&refusal] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                refusal = {box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
                box->accept();
            }
        });
        static_cast<QDialog&>(dialog).accept();
        openAfterRefusal = dialog.isVisible();
        dialog.selectFile(chosen);
        static_cast<QDialog&>(dialog).accept();
    });
    FileDialogOptions options;
    options.filter = "xls|*.xls";
    options.defaultExt = "xls";
    const auto path = prompts.saveFileName(options);
    EXPECT_TRUE(openAfterRefusal);
    EXPECT_EQ(refusal.text.toStdString(), *missingFolderRefusal(missing.toStdString()));
    EXPECT_EQ(refusal.icon, QMessageBox::Warning);
    EXPECT_EQ(refusal.buttons, QMessageBox::Ok);
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(QString::fromStdString(*path), chosen);
    EXPECT_FALSE(QDir(folder.filePath(QStringLiteral("missing"))).exists());
}

// An open dialog takes only a file that exists, which the dialog checks
// itself.
TEST_F(QtPromptsTest, OpenDialogIsNotTheRefusingKind) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString existing = folder.filePath(QStringLiteral("parameters.xls"));
    QFile(existing).open(QIODevice::WriteOnly);
    dialogs.answerNextFileDialog([&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
        dialog.selectFile(existing);
        static_cast<QDialog&>(dialog).accept();
    });
    const auto path = prompts.openFileName({});
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(QString::fromStdString(*path), existing);
}

TEST_F(QtPromptsTest, CancelledDialogGivesNothing) {
    dialogs.answerNextFileDialog([](QFileDialog& dialog) { dialog.reject(); });
    FileDialogOptions options;
    options.filter = "xls|*.xls";
    EXPECT_FALSE(prompts.openFileName(options).has_value());
}

} // namespace
} // namespace zarvo::ui::testing
