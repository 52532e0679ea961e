// The wind-profile window driven through the toolbar and its own widgets:
// what it opens with, the worked example in the table and the chart, the
// picked heights, the comparison line, clearing, saving and the exit
// question; the chart's pressure scale and what the chart paints.
#include "files/xls_reader.h"
#include "gui_fixture.h"
#include "ui/chart_scale.h"
#include "ui/colours.h"
#include "ui/profile_chart.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace zarvo::ui::testing {
namespace {

constexpr const char* kProfileButton = "AdvToolBarButton19";
constexpr int kRowOf10m = 70;
constexpr int kRowOf4m = 73;

using Shown = ProfileChart::Shown;

const Shown* series(QWidget& window, const char* name) {
    auto* chart = child<ProfileChart>(window, "Chart1");
    if (chart == nullptr) {
        return nullptr;
    }
    const Shown* found = chart->series(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << "no series " << name;
    return found;
}

qsizetype pointCount(QWidget& window, const char* name) {
    const Shown* found = series(window, name);
    return found == nullptr ? -1 : found->points.size();
}

// The chart as it paints itself.
QImage picture(ProfileChart& chart) {
    return chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Where a value lies in the picture, worked out from the plot's edges and the
// axes' ranges.
QPoint pixelOf(const ProfileChart& chart, const QPointF& value) {
    const QRect plot = chart.plotArea();
    const double x =
        plot.left() + value.x() / chart.pressureAxis().scale.max() * (plot.width() - 1);
    const double y =
        plot.bottom() - value.y() / chart.heightAxis().scale.max() * (plot.height() - 1);
    return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
}

using Colour = std::function<bool(QRgb)>;
const Colour kRed = [](QRgb c) { return qRed(c) > 180 && qGreen(c) < 100 && qBlue(c) < 100; };
const Colour kBlue = [](QRgb c) { return qBlue(c) > 180 && qRed(c) < 100 && qGreen(c) < 100; };
const Colour kMarkerGreen = [](QRgb c) { return qGreen(c) > 100 && qRed(c) < 40 && qBlue(c) < 40; };

// Whether a pixel of the colour lies within `radius` of `centre`.
bool seenNear(const QImage& image, QPoint centre, int radius, const Colour& colour) {
    for (int y = centre.y() - radius; y <= centre.y() + radius; ++y) {
        for (int x = centre.x() - radius; x <= centre.x() + radius; ++x) {
            if (image.valid(x, y) && colour(image.pixel(x, y))) {
                return true;
            }
        }
    }
    return false;
}

// The pixels of the colour outside `inside` (the whole picture when empty).
int countOutside(const QImage& image, const QRect& inside, const Colour& colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!inside.contains(x, y) && colour(image.pixel(x, y))) {
                ++count;
            }
        }
    }
    return count;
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

class WindProfileWindowTest : public GuiTest {
protected:
    // Opens the window from the toolbar, hands it to `drive` and returns
    // once it has closed; the window is closed here if `drive` left it open.
    void withWindow(const std::function<void(QDialog&)>& drive) {
        openSideWindow(kProfileButton, drive);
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
        // The main window's category, IV at start-up.
        EXPECT_EQ(child<QComboBox>(window, "ComboBox1")->currentText(), QStringLiteral("IV"));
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
    EXPECT_FALSE(session().app.windProfileModel().visible());
    EXPECT_EQ(model().z0Field.text(), "1");
    EXPECT_EQ(model().krField.text(), "0.2343");
    EXPECT_EQ(model().zminField.text(), "10");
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

        const Shown* profile = series(window, "Series1");
        ASSERT_NE(profile, nullptr);
        ASSERT_EQ(profile->points.size(), 76);
        EXPECT_EQ(profile->points.at(0), QPointF(1.422, 150));
        // Every row at or below zmin draws the point of zmin.
        EXPECT_EQ(profile->points.at(75), QPointF(0.504, 10));
        EXPECT_EQ(profile->colour, QColor(Qt::red));
        EXPECT_EQ(profile->look, ProfileChart::Look::Line);
        EXPECT_EQ(series(window, "Series3")->colour, QColor(Qt::blue));
        EXPECT_EQ(series(window, "Series3")->look, ProfileChart::Look::Line);
        EXPECT_EQ(pointCount(window, "Series2"), 0);
        EXPECT_EQ(pointCount(window, "Series3"), 0);
        const Shown* markers = series(window, "Series2");
        ASSERT_NE(markers, nullptr);
        EXPECT_EQ(markers->look, ProfileChart::Look::SquareMarkers);
        EXPECT_EQ(markers->colour, QColor(0, 128, 0));

        auto* chart = child<ProfileChart>(window, "Chart1");
        ASSERT_NE(chart, nullptr);
        EXPECT_EQ(chart->title(), QStringLiteral("Site"));
        // 0 to 1.6 in steps of 0.2, labelled as the values read.
        const ProfileChart::Axis& pressure = chart->pressureAxis();
        EXPECT_EQ(pressure.title, QStringLiteral("Pressure [kN/m2]"));
        EXPECT_EQ(pressure.scale.tick(0), 0);
        EXPECT_EQ(pressure.scale.max(), 1.6);
        EXPECT_EQ(pressure.scale.steps + 1, 9);
        EXPECT_EQ(pressure.label(1), QStringLiteral("0.2"));
        EXPECT_EQ(pressure.label(8), QStringLiteral("1.6"));
        // 0 to 150 m with a labelled tick every 10 m.
        const ProfileChart::Axis& height = chart->heightAxis();
        EXPECT_EQ(height.title, QStringLiteral("Height [m]"));
        EXPECT_EQ(height.scale.tick(0), 0);
        EXPECT_EQ(height.scale.max(), 150);
        EXPECT_EQ(height.scale.steps + 1, 16);
        EXPECT_EQ(height.label(1), QStringLiteral("10"));
        EXPECT_EQ(height.label(15), QStringLiteral("150"));
    });
}

// The chart draws what its series hold: the red profile along its points and
// inside the plot only, a picked height's marker, the blue comparison line;
// nothing of them once cleared. Mouse and wheel change nothing.
TEST_F(WindProfileWindowTest, ChartPaintsTheSeriesWhereTheirPointsLie) {
    withWindow([this](QDialog& window) {
        auto* chart = child<ProfileChart>(window, "Chart1");
        ASSERT_NE(chart, nullptr);
        const QRect plot = chart->plotArea();
        ASSERT_TRUE(chart->rect().contains(plot));
        // Room left of and below the plot for the labels and axis titles.
        EXPECT_GT(plot.left(), 30);
        EXPECT_LT(plot.bottom(), chart->height() - 30);
        EXPECT_EQ(countOutside(picture(*chart), QRect(), kRed), 0);

        chooseCategoryIV(window);
        clickButton(window, "BitBtn4");
        const QList<QPointF>& profile = series(window, "Series1")->points;
        ASSERT_EQ(profile.size(), 76);
        QImage image = picture(*chart);
        for (qsizetype i = 0; i < profile.size(); i += 5) {
            EXPECT_TRUE(seenNear(image, pixelOf(*chart, profile.at(i)), 2, kRed))
                << "no red near the point of " << profile.at(i).y() << " m";
        }
        EXPECT_EQ(countOutside(image, plot, kRed), 0);
        // Left of the line at 100 m the plot stays clear.
        const QPoint at100m = pixelOf(*chart, profile.at(25));
        EXPECT_FALSE(seenNear(image, at100m - QPoint(40, 0), 10, kRed));

        clickRow(window, kRowOf4m);
        image = picture(*chart);
        EXPECT_TRUE(seenNear(image, pixelOf(*chart, QPointF(0.504, 4)), 1, kMarkerGreen));
        EXPECT_FALSE(seenNear(image, pixelOf(*chart, QPointF(0.504, 4)), 20, kBlue));

        clickBox(child<QCheckBox>(window, "CheckBox1"));
        auto* qb0 = child<QLineEdit>(window, "qb0_Edit");
        typeInto(*qb0, QStringLiteral("0.5"));
        QTest::keyClick(qb0, Qt::Key_Return);
        ASSERT_EQ(pointCount(window, "Series3"), 76);
        image = picture(*chart);
        const QPointF compared = series(window, "Series3")->points.at(25);
        EXPECT_TRUE(seenNear(image, pixelOf(*chart, compared), 2, kBlue));
        EXPECT_TRUE(seenNear(image, pixelOf(*chart, profile.at(25)), 2, kRed));

        const QImage before = picture(*chart);
        QTest::mousePress(chart, Qt::LeftButton, {}, plot.center());
        QTest::mouseMove(chart, plot.center() + QPoint(60, 60));
        QTest::mouseRelease(chart, Qt::LeftButton, {}, plot.center() + QPoint(60, 60));
        QWheelEvent wheel(QPointF(plot.center()), chart->mapToGlobal(QPointF(plot.center())),
                          QPoint(), QPoint(0, 240), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(chart, &wheel);
        EXPECT_EQ(picture(*chart), before);

        clickButton(window, "BitBtn7");
        image = picture(*chart);
        EXPECT_EQ(countOutside(image, QRect(), kRed), 0);
        EXPECT_EQ(countOutside(image, QRect(), kBlue), 0);
        EXPECT_EQ(countOutside(image, QRect(), kMarkerGreen), 0);
    });
}

// With z0 above the lower heights, qp falls below 0 there: the line runs out
// of the plot on the left and is cut at the plot's edge, clear of the labels.
TEST_F(WindProfileWindowTest, ChartCutsALineLeavingThePlot) {
    withWindow([this](QDialog& window) {
        typeInto(*child<QLineEdit>(window, "z0_Edit"), QStringLiteral("31"));
        typeInto(*child<QLineEdit>(window, "zmin_Edit"), QStringLiteral("2"));
        clickButton(window, "BitBtn4");
        const QList<QPointF>& profile = series(window, "Series1")->points;
        ASSERT_EQ(profile.size(), 76);
        ASSERT_LT(profile.constLast().x(), 0);
        auto* chart = child<ProfileChart>(window, "Chart1");
        const QImage image = picture(*chart);
        EXPECT_TRUE(seenNear(image, pixelOf(*chart, profile.constFirst()), 2, kRed));
        EXPECT_EQ(countOutside(image, chart->plotArea(), kRed), 0);
    });
}

TEST_F(WindProfileWindowTest, PickedHeightsComparisonLineAndClearing) {
    withWindow([this](QDialog& window) {
        chooseCategoryIV(window);
        clickButton(window, "BitBtn4");

        // A height below zmin is marked with the pressure at zmin.
        clickRow(window, kRowOf4m);
        EXPECT_EQ(session().app.windProfileModel().profileTable.row(), std::size_t{kRowOf4m});
        const Shown* picked = series(window, "Series2");
        ASSERT_NE(picked, nullptr);
        ASSERT_EQ(picked->points.size(), 1);
        EXPECT_EQ(picked->points.at(0), QPointF(0.504, 4));
        clickRow(window, 0);
        EXPECT_EQ(picked->points.size(), 2);

        // With the box checked the new profile (qb,0 0.5) is drawn in blue
        // over the red one; Enter in a field runs the calculation.
        clickBox(child<QCheckBox>(window, "CheckBox1"));
        EXPECT_TRUE(session().app.windProfileModel().comparisonChoice.checked());
        auto* qb0 = child<QLineEdit>(window, "qb0_Edit");
        typeInto(*qb0, QStringLiteral("0.5"));
        QTest::keyClick(qb0, Qt::Key_Return);
        const Shown* profile = series(window, "Series1");
        const Shown* comparison = series(window, "Series3");
        ASSERT_NE(profile, nullptr);
        ASSERT_NE(comparison, nullptr);
        ASSERT_EQ(comparison->points.size(), 76);
        EXPECT_EQ(profile->points.size(), 76);
        EXPECT_EQ(profile->points.at(0), QPointF(1.422, 150));
        EXPECT_EQ(comparison->points.at(0), QPointF(1.654, 150)); // ce 3.308 x qb 0.5
        EXPECT_EQ(picked->points.size(), 0);
        // The axis reaches past the larger profile.
        auto* chart = child<ProfileChart>(window, "Chart1");
        EXPECT_EQ(chart->pressureAxis().scale.max(), 1.8);

        const QStringList before = shownRow(window, kRowOf10m);
        ASSERT_NE(before.constLast(), QString());
        clickButton(window, "BitBtn7");
        EXPECT_EQ(profile->points.size(), 0);
        EXPECT_EQ(comparison->points.size(), 0);
        EXPECT_EQ(pointCount(window, "Series2"), 0);
        // The empty chart's pressure axis: 0 to 1.
        EXPECT_EQ(chart->pressureAxis().scale.max(), 1);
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
    EXPECT_FALSE(session().app.windProfileModel().visible());

    // The next opening takes the main window's inputs again and keeps the
    // table and the chart.
    typeInto(*widget<QLineEdit>("qb0_Edit"), QStringLiteral("0.6"));
    withWindow([](QDialog& window) {
        EXPECT_EQ(child<QLineEdit>(window, "qb0_Edit")->text(), QStringLiteral("0.6"));
        EXPECT_EQ(shownRow(window, 0).constLast(), QStringLiteral("1.422"));
        EXPECT_EQ(pointCount(window, "Series1"), 76);
    });
}

// The pressure axis runs from 0 to the next round step (1, 2 or 5 times a
// power of ten) past the largest pressure; nothing positive gives 0 to 1.
struct ScaleCase {
    double largest;
    double max;
    int ticks;      // major ticks, both ends counted
    int minorSteps; // parts of a major step
};

TEST(PressureScale, ReachesTheNextRoundStep) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const ScaleCase cases[] = {
        {0, 1, 11, 5},          {-0.3, 1, 11, 5},    {nan, 1, 11, 5},    {inf, 1, 11, 5},
        {1.422, 1.6, 9, 2},     {1.654, 1.8, 10, 2}, {0.504, 0.6, 7, 5}, {0.29, 0.3, 7, 5},
        {4, 4, 5, 5},           {10, 10, 11, 5},     {10.01, 12, 7, 2},  {39.9, 40, 9, 5},
        {0.0031, 0.0035, 8, 5}, {250, 250, 6, 5},
    };
    for (const ScaleCase& c : cases) {
        const AxisScale scale = pressureScale(c.largest);
        // The ends exactly as written: their labels are as short as the values.
        EXPECT_EQ(scale.max(), c.max) << c.largest;
        EXPECT_EQ(scale.tick(0), 0) << c.largest;
        EXPECT_EQ(scale.steps + 1, c.ticks) << c.largest;
        EXPECT_EQ(scale.minorSteps, c.minorSteps) << c.largest;
    }
}

TEST(PressureScale, FourToTenRoundStepsJustPastTheLargest) {
    for (int exponent = -4; exponent <= 4; ++exponent) {
        for (const double mantissa :
             {1.0, 1.001, 1.5, 2.0, 2.5, 3.999, 4.0, 4.001, 5.0, 7.5, 9.999}) {
            const double largest = mantissa * std::pow(10.0, exponent);
            const AxisScale scale = pressureScale(largest);
            EXPECT_GE(scale.steps, 4) << largest;
            EXPECT_LE(scale.steps, 10) << largest;
            EXPECT_TRUE(scale.mantissa == 1 || scale.mantissa == 2 || scale.mantissa == 5)
                << largest;
            EXPECT_GE(scale.max(), largest * (1 - 1e-9)) << largest;
            EXPECT_LT(scale.tick(scale.steps - 1), largest) << largest;
        }
    }
}

} // namespace
} // namespace zarvo::ui::testing
