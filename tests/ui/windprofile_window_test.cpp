// The wind-profile window driven through the toolbar and its own widgets:
// what it opens with, the worked example in the table and the chart, the
// picked heights, the comparison line, clearing, saving and the exit
// question.
#include "files/xls_reader.h"
#include "gui_fixture.h"
#include "ui/colours.h"

#include <QAbstractItemView>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScatterSeries>
#include <QStyleOptionButton>
#include <QTest>
#include <QValueAxis>
#include <QXYSeries>

#include <string>
#include <vector>

namespace zarvo::ui::testing {
namespace {

constexpr const char* kProfileButton = "AdvToolBarButton19";
constexpr int kRowOf10m = 70;
constexpr int kRowOf4m = 73;

template <class T> T* child(QWidget& window, const char* name) {
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << "no widget named " << name;
    return found;
}

QXYSeries* series(QWidget& window, const char* name) {
    auto* view = child<QChartView>(window, "Chart1");
    if (view == nullptr) {
        return nullptr;
    }
    for (QAbstractSeries* shown : view->chart()->series()) {
        if (shown->objectName() == QLatin1String(name)) {
            return qobject_cast<QXYSeries*>(shown);
        }
    }
    ADD_FAILURE() << "no series " << name;
    return nullptr;
}

qsizetype pointCount(QWidget& window, const char* name) {
    QXYSeries* found = series(window, name);
    return found == nullptr ? -1 : found->count();
}

QValueAxis* axis(QWidget& window, Qt::Alignment side) {
    auto* view = child<QChartView>(window, "Chart1");
    if (view == nullptr) {
        return nullptr;
    }
    const QList<QAbstractAxis*> axes =
        view->chart()->axes(side == Qt::AlignBottom ? Qt::Horizontal : Qt::Vertical);
    return axes.size() == 1 ? qobject_cast<QValueAxis*>(axes.constFirst()) : nullptr;
}

QStringList shownRow(QWidget& window, int row) {
    QStringList texts;
    if (auto* table = child<QAbstractItemView>(window, "StringGrid")) {
        for (int col = 0; col < table->model()->columnCount(); ++col) {
            texts << table->model()->index(row, col).data().toString();
        }
    }
    return texts;
}

void clickButton(QWidget& window, const char* name) {
    auto* button = child<QPushButton>(window, name);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled()) << name;
    QTest::mouseClick(button, Qt::LeftButton);
}

void clickRow(QWidget& window, int row) {
    auto* table = child<QAbstractItemView>(window, "StringGrid");
    ASSERT_NE(table, nullptr);
    const QModelIndex cell = table->model()->index(row, 2);
    table->scrollTo(cell);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(cell).center());
}

// A click on the box's square, where a user clicks.
void clickBox(QCheckBox* box) {
    ASSERT_NE(box, nullptr);
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect square = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    QTest::mouseClick(box, Qt::LeftButton, {}, square.center());
}

class WindProfileWindowTest : public GuiTest {
protected:
    // Opens the window from the toolbar, hands it to `drive` and returns
    // once it has closed; the window is closed here if `drive` left it open.
    void withWindow(const std::function<void(QDialog&)>& drive) {
        dialogs.answerNextWindow([drive](QDialog& window) {
            drive(window);
            if (window.isVisible()) {
                window.reject();
            }
        });
        clickToolbarButton(kProfileButton);
    }

    // Category IV chosen in the window's own selector, as typed.
    void chooseCategoryIV(QDialog& window) {
        auto* zone = child<QComboBox>(window, "ComboBox1");
        ASSERT_NE(zone, nullptr);
        typeInto(*zone->lineEdit(), QStringLiteral("IV"));
    }
};

TEST_F(WindProfileWindowTest, OpensWithTheMainWindowsInputsAndItsOwnSelector) {
    withWindow([this](QDialog& window) {
        EXPECT_EQ(window.objectName(), QStringLiteral("TWindHeightForm"));
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Ветрови профил по височина"));
        EXPECT_EQ(window.size(), QSize(792, 694));
        EXPECT_EQ(window.minimumSize(), window.maximumSize());
        EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_TRUE(window.isModal());

        const std::vector<std::pair<const char*, QString>> copied{
            {"qb0_Edit", QStringLiteral("0.43")}, {"vb0_Edit", QStringLiteral("26.1")},
            {"cdir_Edit", QStringLiteral("1")},   {"cseason_Edit", QStringLiteral("1")},
            {"z0_Edit", QStringLiteral("1")},     {"kr_Edit", QStringLiteral("0.2343")},
            {"zmin_Edit", QStringLiteral("10")}};
        for (const auto& [name, text] : copied) {
            auto* edit = child<QLineEdit>(window, name);
            ASSERT_NE(edit, nullptr);
            EXPECT_EQ(edit->text(), text) << name;
            EXPECT_EQ(edit->alignment(), Qt::AlignCenter) << name;
        }
        EXPECT_EQ(child<QLineEdit>(window, "qb0_Edit")->palette().color(QPalette::Base),
                  kInputColour);
        EXPECT_TRUE(child<QLineEdit>(window, "vb0_Edit")->isReadOnly());
        EXPECT_FALSE(child<QLineEdit>(window, "kr_Edit")->isEnabled());
        EXPECT_EQ(child<QLabel>(window, "CityLabel")->text(), QStringLiteral("......."));
        // The main selector has no item chosen at start-up: nothing shown.
        EXPECT_EQ(child<QComboBox>(window, "ComboBox1")->currentText(), QString());
        EXPECT_EQ(child<QCheckBox>(window, "CheckBox1")->text(),
                  QStringLiteral("Добави диаграма за сравнение"));
        EXPECT_EQ(shownRow(window, 0).constFirst(), QStringLiteral("150"));
        EXPECT_EQ(shownRow(window, 75), (QStringList{"0", "", "", "", "", ""}));
        EXPECT_TRUE(child<QPushButton>(window, "Save_BitBtn")->isEnabled());

        // Category II here changes this window's fields only.
        typeInto(*child<QComboBox>(window, "ComboBox1")->lineEdit(), QStringLiteral("II"));
        EXPECT_EQ(child<QLineEdit>(window, "z0_Edit")->text(), QStringLiteral("0.05"));
        EXPECT_EQ(child<QLineEdit>(window, "kr_Edit")->text(), QStringLiteral("0.1900"));
        EXPECT_EQ(child<QLineEdit>(window, "zmin_Edit")->text(), QStringLiteral("2"));
        QTest::keyClick(&window, Qt::Key_Escape);
    });
    EXPECT_FALSE(session().app.windHeightForm().visible());
    EXPECT_EQ(model().z0_Edit.text(), "1");
    EXPECT_EQ(model().kr_Edit.text(), "0.2343");
    EXPECT_EQ(model().zmin_Edit.text(), "10");
}

TEST_F(WindProfileWindowTest, WorkedExampleFillsTheTableAndDrawsTheProfile) {
    withWindow([this](QDialog& window) {
        chooseCategoryIV(window);
        clickButton(window, "BitBtn4");
        EXPECT_EQ(child<QLineEdit>(window, "vb0_Edit")->text(), QStringLiteral("26.23"));
        EXPECT_EQ(shownRow(window, 0),
                  (QStringList{"150", "1.174", "0.2", "0.43", "3.308", "1.422"}));
        const QStringList atZmin{"0.539", "0.434", "0.43", "1.173", "0.504"};
        EXPECT_EQ(shownRow(window, kRowOf10m), QStringList{"10"} + atZmin);
        EXPECT_EQ(shownRow(window, 75), QStringList{"0"} + atZmin);

        QXYSeries* profile = series(window, "Series1");
        ASSERT_NE(profile, nullptr);
        ASSERT_EQ(profile->count(), 76);
        EXPECT_EQ(profile->at(0), QPointF(1.422, 150));
        // Every row at or below zmin draws the point of zmin.
        EXPECT_EQ(profile->at(75), QPointF(0.504, 10));
        EXPECT_EQ(profile->color(), QColor(Qt::red));
        EXPECT_EQ(series(window, "Series3")->color(), QColor(Qt::blue));
        EXPECT_EQ(pointCount(window, "Series2"), 0);
        EXPECT_EQ(pointCount(window, "Series3"), 0);
        auto* markers = qobject_cast<QScatterSeries*>(series(window, "Series2"));
        ASSERT_NE(markers, nullptr);
        EXPECT_EQ(markers->markerShape(), QScatterSeries::MarkerShapeRectangle);

        auto* view = child<QChartView>(window, "Chart1");
        EXPECT_EQ(view->chart()->title(), QStringLiteral("Site"));
        EXPECT_FALSE(view->chart()->legend()->isVisible());
        EXPECT_EQ(view->rubberBand(), QChartView::NoRubberBand);
        EXPECT_FALSE(view->isInteractive());
        QValueAxis* pressure = axis(window, Qt::AlignBottom);
        QValueAxis* height = axis(window, Qt::AlignLeft);
        ASSERT_NE(pressure, nullptr);
        ASSERT_NE(height, nullptr);
        EXPECT_EQ(pressure->titleText(), QStringLiteral("Pressure [kN/m2]"));
        EXPECT_EQ(pressure->min(), 0);
        EXPECT_GE(pressure->max(), 1.422);
        EXPECT_LE(pressure->max(), 2);
        EXPECT_EQ(height->titleText(), QStringLiteral("Height [m]"));
        EXPECT_EQ(height->min(), 0);
        EXPECT_EQ(height->max(), 150);
    });
}

TEST_F(WindProfileWindowTest, PickedHeightsComparisonLineAndClearing) {
    withWindow([this](QDialog& window) {
        chooseCategoryIV(window);
        clickButton(window, "BitBtn4");

        // A height below zmin is marked with the pressure at zmin.
        clickRow(window, kRowOf4m);
        EXPECT_EQ(session().app.windHeightForm().StringGrid.row(), std::size_t{kRowOf4m});
        QXYSeries* picked = series(window, "Series2");
        ASSERT_NE(picked, nullptr);
        ASSERT_EQ(picked->count(), 1);
        EXPECT_EQ(picked->at(0), QPointF(0.504, 4));
        clickRow(window, 0);
        EXPECT_EQ(picked->count(), 2);

        // With the box checked the new profile (qb,0 0.5) is drawn in blue
        // over the red one; Enter in a field runs the calculation.
        clickBox(child<QCheckBox>(window, "CheckBox1"));
        EXPECT_TRUE(session().app.windHeightForm().CheckBox1.checked());
        auto* qb0 = child<QLineEdit>(window, "qb0_Edit");
        typeInto(*qb0, QStringLiteral("0.5"));
        QTest::keyClick(qb0, Qt::Key_Return);
        QXYSeries* profile = series(window, "Series1");
        QXYSeries* comparison = series(window, "Series3");
        ASSERT_EQ(comparison->count(), 76);
        EXPECT_EQ(profile->count(), 76);
        EXPECT_EQ(profile->at(0), QPointF(1.422, 150));
        EXPECT_EQ(comparison->at(0), QPointF(1.654, 150)); // ce 3.308 x qb 0.5
        EXPECT_EQ(picked->count(), 0);

        const QStringList before = shownRow(window, kRowOf10m);
        ASSERT_NE(before.constLast(), QString());
        clickButton(window, "BitBtn7");
        EXPECT_EQ(profile->count(), 0);
        EXPECT_EQ(comparison->count(), 0);
        EXPECT_EQ(pointCount(window, "Series2"), 0);
        EXPECT_EQ(shownRow(window, kRowOf10m), before);
        EXPECT_TRUE(window.isVisible());
    });
}

TEST_F(WindProfileWindowTest, SaveWritesTheWholeTable) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("profile.xls"));
    withWindow([this, &path](QDialog& window) {
        chooseCategoryIV(window);
        clickButton(window, "BitBtn4");
        dialogs.answerNextFileDialog([path](QFileDialog& dialog) {
            dialog.selectFile(path);
            QTimer::singleShot(0, &dialog, [&dialog] { static_cast<QDialog&>(dialog).accept(); });
        });
        clickButton(window, "Save_BitBtn");
    });
    const TextGrid sheet = files::readFirstSheet(path.toStdString());
    ASSERT_EQ(sheet.rows(), 76U);
    ASSERT_EQ(sheet.cols(), 6U);
    EXPECT_EQ(sheet.cell(0, 0), "150");
    EXPECT_EQ(sheet.cell(5, 0), "1.422");
    EXPECT_EQ(sheet.cell(4, kRowOf10m), "1.173");
}

TEST_F(WindProfileWindowTest, ExitAsksAndOnlyYesClosesKeepingTheProfile) {
    withWindow([this](QDialog& window) {
        chooseCategoryIV(window);
        clickButton(window, "BitBtn4");
        dialogs.answerNextBox(QMessageBox::No);
        clickButton(window, "BitBtn5");
        ASSERT_FALSE(dialogs.seen().empty());
        EXPECT_EQ(dialogs.seen().back().text, QStringLiteral("Exit?"));
        EXPECT_EQ(dialogs.seen().back().buttons, QMessageBox::Yes | QMessageBox::No);
        EXPECT_TRUE(window.isVisible());
        dialogs.answerNextBox(QMessageBox::Yes);
        clickButton(window, "BitBtn5");
        EXPECT_FALSE(window.isVisible());
    });
    EXPECT_FALSE(session().app.windHeightForm().visible());

    // The next opening takes the main window's inputs again and keeps the
    // table and the chart.
    typeInto(*widget<QLineEdit>("qb0_Edit"), QStringLiteral("0.6"));
    withWindow([](QDialog& window) {
        EXPECT_EQ(child<QLineEdit>(window, "qb0_Edit")->text(), QStringLiteral("0.6"));
        EXPECT_EQ(shownRow(window, 0).constLast(), QStringLiteral("1.422"));
        EXPECT_EQ(pointCount(window, "Series1"), 76);
    });
}

} // namespace
} // namespace zarvo::ui::testing
