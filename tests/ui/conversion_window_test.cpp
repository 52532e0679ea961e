// The conversion table window driven through the toolbar and its own
// widgets: its frame, the table from "qb0-vb.xls", the conversions by its
// check boxes, that only "Затвори" closes it, and that it opens with an
// empty table when the data file was missing at start-up.
#include "gui_fixture.h"
#include "ui/toolbar.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <filesystem>

namespace zarvo::ui::testing {
namespace {

constexpr const char* kConversionButton = "AdvToolBarButton15";

QString tableCell(QWidget& window, int col, int row) {
    auto* table = child<QAbstractItemView>(window, "VB0StringGrid");
    return table == nullptr ? QString() : table->model()->index(row, col).data().toString();
}

void clickClose(QWidget& window) {
    if (auto* close = child<QPushButton>(window, "BitBtn2")) {
        QTest::mouseClick(close, Qt::LeftButton);
    }
}

class ConversionWindowTest : public GuiTest {
protected:
    // Opens the window from the toolbar and hands it to `drive`; the window
    // is closed by its button here if `drive` left it open.
    void withWindow(const std::function<void(QDialog&)>& drive) {
        openSideWindow(kConversionButton, drive, [](QDialog& window) { clickClose(window); });
    }
};

TEST_F(ConversionWindowTest, ShowsTheTableAndOnlyItsButtonClosesIt) {
    withWindow([this](QDialog& window) {
        EXPECT_EQ(window.objectName(), QStringLiteral("TForm3"));
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Таблици"));
        EXPECT_EQ(window.size(), QSize(188, 471));
        EXPECT_EQ(window.minimumSize(), window.maximumSize());
        const Qt::WindowFlags titleBarButtons =
            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
            Qt::WindowMaximizeButtonHint | Qt::WindowContextHelpButtonHint;
        EXPECT_FALSE(window.windowFlags() & titleBarButtons);

        // The sheet as read, its two header rows first.
        EXPECT_EQ(tableCell(window, 0, 0), QStringLiteral("vb,0"));
        EXPECT_EQ(tableCell(window, 0, 1), QStringLiteral("[m/s]"));
        EXPECT_EQ(tableCell(window, 0, 2), QStringLiteral("20"));
        EXPECT_EQ(tableCell(window, 1, 2), QStringLiteral("0.25"));
        EXPECT_EQ(child<QLineEdit>(window, "qb0_Edit")->text(), QStringLiteral("0.43"));
        EXPECT_EQ(child<QLineEdit>(window, "vb0_Edit")->text(), QStringLiteral("26.1"));
        EXPECT_EQ(child<QLabel>(window, "Label28")->text(), QStringLiteral("kN/m2 >>"));
        EXPECT_EQ(child<QCheckBox>(window, "CheckBox1")->text(), QStringLiteral("kN/m2 >>m/s"));
        EXPECT_EQ(child<QCheckBox>(window, "CheckBox2")->text(), QStringLiteral("m/s>>kN/m2"));
        EXPECT_EQ(child<QPushButton>(window, "BitBtn2")->text(), QStringLiteral("Затвори"));

        QTest::keyClick(&window, Qt::Key_Escape);
        window.close();
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(session().app.conversionModel().visible());
        clickClose(window);
        EXPECT_FALSE(window.isVisible());
    });
    EXPECT_FALSE(session().app.conversionModel().visible());
}

TEST_F(ConversionWindowTest, CheckBoxesConvertOnlyInTheirOwnDirection) {
    struct Case {
        const char* box;
        int clicks;
        const char* typedInto;
        QString typed;
        const char* target;
        QString expected; // the target field after the clicks
        QString label;
    };
    const Case cases[] = {
        // Checking the first box does nothing; unchecking it converts.
        {"CheckBox1", 1, "qb0_Edit", "0.43", "vb0_Edit", "26.1", "kN/m2 >>"},
        {"CheckBox1", 2, "qb0_Edit", "0.43", "vb0_Edit", "26.23", "kN/m2 >>"},
        // The reverse uses the density 1.225: 0.35, where 1.25 gives 0.36.
        {"CheckBox2", 1, "vb0_Edit", "24", "qb0_Edit", "0.35", "<< kN/m2"},
        {"CheckBox2", 1, "vb0_Edit", "25.56", "qb0_Edit", "0.4", "<< kN/m2"},
        // Unchecking the second box leaves everything as the check made it.
        {"CheckBox2", 2, "vb0_Edit", "24", "qb0_Edit", "0.35", "<< kN/m2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " x" + std::to_string(c.clicks) + " " +
                     c.typed.toStdString());
        withWindow([this, &c](QDialog& window) {
            auto* source = child<QLineEdit>(window, c.typedInto);
            auto* box = child<QCheckBox>(window, c.box);
            ASSERT_NE(source, nullptr);
            ASSERT_NE(box, nullptr);
            typeInto(*source, c.typed);
            for (int i = 0; i < c.clicks; ++i) {
                clickBox(box);
            }
            EXPECT_EQ(box->isChecked(), c.clicks % 2 == 1);
            EXPECT_EQ(session().app.conversionModel().findAs<CheckBox>(c.box)->checked(),
                      c.clicks % 2 == 1);
            EXPECT_EQ(child<QLineEdit>(window, c.target)->text(), c.expected);
            EXPECT_EQ(child<QLabel>(window, "Label28")->text(), c.label);
            // The next case starts from unchecked boxes.
            if (box->isChecked()) {
                clickBox(box);
            }
        });
    }
}

TEST_F(ConversionWindowTest, ATextThatIsNoNumberIsReportedAndTheTargetKept) {
    withWindow([this](QDialog& window) {
        typeInto(*child<QLineEdit>(window, "vb0_Edit"), QStringLiteral("abc"));
        dialogs.answerNextBox(QMessageBox::Ok);
        clickBox(child<QCheckBox>(window, "CheckBox2"));
        ASSERT_FALSE(dialogs.seen().empty());
        EXPECT_EQ(dialogs.seen().back().text,
                  QStringLiteral("'abc' is not a valid floating point value"));
        EXPECT_EQ(child<QLabel>(window, "Label28")->text(), QStringLiteral("<< kN/m2"));
        EXPECT_EQ(child<QLineEdit>(window, "qb0_Edit")->text(), QStringLiteral("0.43"));
        EXPECT_TRUE(child<QCheckBox>(window, "CheckBox2")->isChecked());
        EXPECT_TRUE(window.isVisible());
    });
}

// Start-up reports the missing file; the window still opens, its table empty.
TEST_F(ConversionWindowTest, OpensWithAnEmptyTableWhenTheDataFileWasMissing) {
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    const QDir shipped(QString::fromUtf8(ZARVO_DATA_DIR));
    for (const QString& name : shipped.entryList({QStringLiteral("*.xls")}, QDir::Files)) {
        if (name != QLatin1String("qb0-vb.xls")) {
            ASSERT_TRUE(QFile::copy(shipped.filePath(name), data.filePath(name)));
        }
    }
    dialogs.answerNextBox(QMessageBox::Ok);
    QtPrompts prompts;
    GuiSession other(prompts, std::filesystem::path(data.path().toStdString()));
    ASSERT_EQ(dialogs.seen().size(), 1U);
    EXPECT_TRUE(dialogs.seen().front().text.contains(QStringLiteral("qb0-vb.xls")))
        << dialogs.seen().front().text.toStdString();

    dialogs.answerNextWindow([](QDialog& window) {
        EXPECT_EQ(window.objectName(), QStringLiteral("TForm3"));
        auto* table = child<QAbstractItemView>(window, "VB0StringGrid");
        ASSERT_NE(table, nullptr);
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            for (int col = 0; col < table->model()->columnCount(); ++col) {
                EXPECT_TRUE(table->model()->index(row, col).data().toString().isEmpty());
            }
        }
        // The conversions do not need the table.
        clickBox(child<QCheckBox>(window, "CheckBox2"));
        EXPECT_EQ(child<QLineEdit>(window, "qb0_Edit")->text(), QStringLiteral("0.42"));
        clickClose(window);
    });
    Toolbar& toolbar = other.mainWindow.toolbar();
    QToolButton* button = toolbar.button(QString::fromLatin1(kConversionButton));
    ASSERT_NE(button, nullptr);
    toolbar.setCurrentIndex(3);
    ASSERT_TRUE(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(other.app.conversionModel().visible());
}

} // namespace
} // namespace zarvo::ui::testing
