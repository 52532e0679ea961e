#include "ui/profile_chart.h"

#include <QChart>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <utility>

namespace zarvo::ui {

namespace {

constexpr double kTopHeight = 150; // the table's highest row, in m
// The pressure axis while the chart is empty.
constexpr double kEmptyPressureRange = 1;

QValueAxis* makeAxis(const char* name, const QString& title) {
    auto* axis = new QValueAxis;
    axis->setObjectName(QString::fromLatin1(name));
    axis->setTitleText(title);
    QFont font = axis->titleFont();
    font.setPixelSize(12);
    font.setBold(false);
    axis->setTitleFont(font);
    return axis;
}

// The chart goes to the view's constructor: a chart set later would leave
// the view's own first chart behind, undeleted.
QChart* makeChart() {
    auto* chart = new QChart;
    chart->setTitle(QStringLiteral("Site"));
    QFont titleFont = chart->titleFont();
    titleFont.setPixelSize(14);
    titleFont.setBold(true);
    chart->setTitleFont(titleFont);
    chart->legend()->hide();
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(4, 4, 12, 4));
    return chart;
}

} // namespace

ProfileChart::ProfileChart(const Series& profile, const Series& picked, const Series& comparison,
                           QWidget* parent)
    : QChartView(makeChart(), parent),
      pressureAxis_(makeAxis("PressureAxis", QStringLiteral("Pressure [kN/m2]"))),
      heightAxis_(makeAxis("HeightAxis", QStringLiteral("Height [m]"))) {
    setObjectName(QStringLiteral("Chart1"));
    chart()->addAxis(pressureAxis_, Qt::AlignBottom);
    chart()->addAxis(heightAxis_, Qt::AlignLeft);

    heightAxis_->setRange(0, kTopHeight);
    heightAxis_->setTickCount(16); // every 10 m
    heightAxis_->setLabelFormat(QStringLiteral("%.0f"));
    pressureAxis_->setLabelFormat(QStringLiteral("%g"));

    auto* line = new QLineSeries;
    line->setPen(QPen(QColor(Qt::red), 2));
    addSeries(line, profile);
    auto* markers = new QScatterSeries;
    markers->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    markers->setMarkerSize(9);
    markers->setColor(QColor(0, 128, 0));
    markers->setBorderColor(QColor(0, 80, 0));
    addSeries(markers, picked);
    auto* compared = new QLineSeries;
    compared->setPen(QPen(QColor(Qt::blue), 2));
    addSeries(compared, comparison);

    setRenderHint(QPainter::Antialiasing);
    setRubberBand(QChartView::NoRubberBand);
    setInteractive(false);
    setFocusPolicy(Qt::NoFocus);
    refresh();
}

void ProfileChart::addSeries(QXYSeries* view, const Series& model) {
    view->setObjectName(QString::fromStdString(model.name()));
    view->setPointLabelsVisible(false);
    chart()->addSeries(view);
    view->attachAxis(pressureAxis_);
    view->attachAxis(heightAxis_);
    shown_.at(count_++) = {&model, view};
}

void ProfileChart::refresh() {
    bool changed = false;
    for (const Shown& shown : shown_) {
        const auto& points = shown.model->points();
        QList<QPointF> wanted;
        wanted.reserve(static_cast<qsizetype>(points.size()));
        for (const auto& [x, y] : points) {
            wanted.append(QPointF(x, y));
        }
        if (wanted != shown.view->points()) {
            shown.view->replace(wanted);
            changed = true;
        }
    }
    if (changed || largestPressure_ < 0) {
        fitPressureAxis();
    }
}

// The pressure axis starts at 0 and reaches past the largest pressure shown
// to the next round step (1, 2 or 5 times a power of ten, four to ten steps
// in all); the series do not rescale it themselves. The range is set once,
// so an unchanged range lays out nothing anew.
void ProfileChart::fitPressureAxis() {
    double largest = 0;
    for (const Shown& shown : shown_) {
        for (const auto& point : shown.model->points()) {
            largest = std::max(largest, point.first);
        }
    }
    if (largest == largestPressure_) {
        return;
    }
    largestPressure_ = largest;
    const double reach = largest > 0 ? largest : kEmptyPressureRange;
    const double power = std::pow(10.0, std::floor(std::log10(reach / 4)));
    double step = 10 * power;
    int minorSteps = 5;
    for (const auto& [factor, minor] : {std::pair{1.0, 5}, {2.0, 2}, {5.0, 5}}) {
        if (factor * power * 10 >= reach) {
            step = factor * power;
            minorSteps = minor;
            break;
        }
    }
    const double steps = std::ceil(reach / step - 1e-9);
    pressureAxis_->setRange(0, steps * step);
    pressureAxis_->setTickCount(static_cast<int>(steps) + 1);
    pressureAxis_->setMinorTickCount(minorSteps - 1);
}

} // namespace zarvo::ui
