// What the program writes from its windows, driven through the real
// widgets: the picture of the main window, the frame table, the parameter
// file; the dialogs and questions on the way.
#include "files/xls_reader.h"
#include "gui_fixture.h"
#include "ui/toolbar.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <cstdlib>

namespace zarvo::ui::testing {
namespace {

class SavingTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        ASSERT_TRUE(folder_.isValid());
    }
    QString pathOf(const QString& name) const { return folder_.filePath(name); }

    // The next save or open dialog is answered with `path`; the dialog's
    // own checks (its overwrite question) run from the event loop.
    void answerFileDialogWith(const QString& path, QString* preset = nullptr) {
        dialogs.answerNextFileDialog([path, preset](QFileDialog& dialog) {
            if (preset != nullptr && !dialog.selectedFiles().isEmpty()) {
                *preset = QFileInfo(dialog.selectedFiles().constFirst()).fileName();
            }
            dialog.selectFile(path);
            QTimer::singleShot(0, &dialog, [&dialog] { static_cast<QDialog&>(dialog).accept(); });
        });
    }
    void runUntilAnswered() {
        QTRY_COMPARE_WITH_TIMEOUT(dialogs.pendingAnswers(), std::size_t{0}, 5000);
    }

private:
    QTemporaryDir folder_;
};

// The mean difference of two pictures of the same size, per channel.
double meanDifference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row);
            const QRgb q = y.pixel(col, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * x.width() * x.height());
}

TEST_F(SavingTest, CaptureSavesTheWindowWithTheSchemePageAsTyped) {
    clickToolbarButton("AdvToolBarButton5");
    const QString path = pathOf(QStringLiteral("report picture")); // no extension added
    QString preset;
    answerFileDialogWith(path, &preset);
    clickToolbarButton("AdvToolBarButton12");
    runUntilAnswered();
    EXPECT_EQ(preset, QStringLiteral("едноскатен покрив 0 градуса.jpg"));
    EXPECT_EQ(mainWindow().toolbar().currentIndex(), 1); // the scheme page stays

    QImageReader reader(path);
    EXPECT_EQ(reader.format(), QByteArray("jpeg"));
    const QImage picture = reader.read();
    ASSERT_FALSE(picture.isNull()) << reader.errorString().toStdString();
    const QSize outer = mainWindow().frameGeometry().size();
    EXPECT_EQ(picture.size(), QSize(outer.width() + 10, outer.height() + 10));

    // The picture is the window as shown, scheme buttons included: quality
    // 100 keeps it close to the window's own rendering.
    const QImage window = mainWindow().grab().toImage();
    const QPoint at((picture.width() - window.width()) / 2,
                    (picture.height() - window.height()) / 2);
    const QImage inside = picture.copy(QRect(at, window.size()));
    EXPECT_LT(meanDifference(inside, window), 2.0);
}

TEST_F(SavingTest, PdfReportTakesTheHeadingTypedBesideItsButtonAndKeepsIt) {
    clickToolbarButton("AdvToolBarButton3");
    click("BitBtn9");
    mainWindow().toolbar().setCurrentIndex(2); // "Запис/Четене"
    auto* object = widget<QLineEdit>("ReportObject_Edit");
    ASSERT_NE(object, nullptr);
    typeInto(*object, QStringLiteral("Склад"));
    auto* checker = widget<QLineEdit>("ReportChecker_Edit");
    ASSERT_NE(checker, nullptr);
    typeInto(*checker, QStringLiteral("Иванов"));
    auto* profile = widget<QCheckBox>("ReportProfile_CheckBox");
    ASSERT_NE(profile, nullptr);
    QTest::mouseClick(profile, Qt::LeftButton, {}, QPoint(8, profile->height() / 2));
    EXPECT_TRUE(model().reportProfileChoice.checked());

    const QString path = pathOf(QStringLiteral("записка.pdf"));
    QString preset;
    answerFileDialogWith(path, &preset);
    clickToolbarButton("PdfReport");
    runUntilAnswered();
    EXPECT_EQ(preset, QStringLiteral("Избрана схема - Двускатен покрив 0 градуса.pdf"));
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(8).startsWith("%PDF-1.4"));
    // Kept for the next run in the settings file.
    EXPECT_EQ(session().reportSettings.value("ReportObject"), "Склад");
    EXPECT_EQ(session().reportSettings.value("ReportChecker"), "Иванов");
    EXPECT_TRUE(widget<QToolButton>("PrintReport")->isEnabled());
}

TEST_F(SavingTest, CaptureReplacesAFileWithoutAskingAndCancelWritesNothing) {
    const QString path = pathOf(QStringLiteral("old.jpg"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("not a picture");
    }
    answerFileDialogWith(path);
    clickToolbarButton("AdvToolBarButton12");
    runUntilAnswered();
    EXPECT_FALSE(QImage(path).isNull());
    EXPECT_EQ(dialogs.seen().size(), 1U); // the dialog only

    const QString cancelled = pathOf(QStringLiteral("cancelled.jpg"));
    dialogs.answerNextFileDialog([](QFileDialog& dialog) { dialog.reject(); });
    clickToolbarButton("AdvToolBarButton12");
    EXPECT_FALSE(QFile::exists(cancelled));
}

TEST_F(SavingTest, FrameTableSavedFromItsMenuAndTheQuestionBeforeReplacing) {
    click("BitBtn9");
    click("BitBtn4");
    click("BitBtn5");
    auto* grid = widget<QAbstractItemView>("StringGrid10");
    ASSERT_NE(grid, nullptr);
    QAction* save = nullptr;
    for (QAction* action : grid->actions()) {
        if (action->objectName() == QStringLiteral("MenuItem1")) {
            save = action;
        }
    }
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->text(), QStringLiteral("Запис в excel"));
    ASSERT_TRUE(save->isEnabled());

    const QString path = pathOf(QStringLiteral("рамка.xls"));
    QString preset;
    answerFileDialogWith(path, &preset);
    save->trigger();
    runUntilAnswered();
    EXPECT_EQ(preset, QStringLiteral("table results.xls"));
    const TextGrid written = files::readFirstSheet(path.toStdString());
    const Grid& shown = model().frameTable;
    ASSERT_EQ(written.rows(), shown.rows());
    for (std::size_t r = 0; r < shown.rows(); ++r) {
        for (std::size_t c = 0; c < shown.cols(); ++c) {
            EXPECT_EQ(written.cell(c, r), shown.cell(c, r)) << c << ", " << r;
        }
    }

    // Choosing the file again: the dialog's own check, then the writer's
    // question on two lines; No keeps the file byte for byte.
    QFile before(path);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray bytes = before.readAll();
    before.close();
    model().frameTable.setCell(1, 2, "changed");
    answerFileDialogWith(path);
    dialogs.answerNextBox(QMessageBox::Yes);
    dialogs.answerNextBox(QMessageBox::No);
    save->trigger();
    runUntilAnswered();
    ASSERT_EQ(dialogs.seen().size(), 4U);
    EXPECT_EQ(dialogs.seen()[3].text,
              QStringLiteral("File %1 already exists\nOk to overwrite ?").arg(path));
    QFile after(path);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), bytes);
}

TEST_F(SavingTest, ParameterFileSavedAndReadBackThroughTheToolbar) {
    typeInto(*widget<QLineEdit>("qb0_Edit"), QStringLiteral("0.55"));
    model().townLabel.setText("Велико Търново");
    session().runner.refreshViews();
    const QString path = pathOf(QStringLiteral("обект.xls"));
    answerFileDialogWith(path);
    clickToolbarButton("AdvToolBarButton17");
    runUntilAnswered();
    ASSERT_TRUE(QFile::exists(path));

    typeInto(*widget<QLineEdit>("qb0_Edit"), QStringLiteral("0.1"));
    model().townLabel.setText("");
    clickToolbarButton("AdvToolBarButton2"); // another scheme
    answerFileDialogWith(path);
    clickToolbarButton("AdvToolBarButton18");
    runUntilAnswered();
    EXPECT_EQ(widget<QLineEdit>("qb0_Edit")->text(), QStringLiteral("0.55"));
    EXPECT_EQ(model().townLabel.text(), "Велико Търново");
}

TEST_F(SavingTest, FrameWindowSavesItsTable) {
    click("BitBtn9");
    click("BitBtn4");
    click("BitBtn5");
    auto* save = frameWindow().findChild<QPushButton*>(QStringLiteral("Save_BitBtn"));
    ASSERT_NE(save, nullptr);
    EXPECT_TRUE(save->isEnabled());
    const QString path = pathOf(QStringLiteral("frames.xls"));
    answerFileDialogWith(path);
    QTest::mouseClick(save, Qt::LeftButton);
    runUntilAnswered();
    // The sheet starts at the frame table's cell (1, 1).
    EXPECT_EQ(files::readFirstSheet(path.toStdString()).cell(0, 0), "Max");
}

} // namespace
} // namespace zarvo::ui::testing
