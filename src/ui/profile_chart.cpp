#include "ui/profile_chart.h"

#include "app/wind_profile_names.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace zarvo::ui {

namespace {

// 0 to 150 m, a labelled tick every 10 m: the table's heights.
constexpr AxisScale kHeightScale{15, 1, 1, 1};

constexpr int kMargin = 6;
constexpr int kRightMargin = 14;
constexpr int kTickLength = 4;
constexpr int kLabelGap = 4; // between a tick and its label, a label and the axis title
constexpr int kTitleGap = 8;
constexpr int kLabelSpacing = 8; // least room between two tick labels
constexpr int kMarkerSize = 9;
constexpr int kLineWidth = 2;

const QColor kTextColour{40, 40, 40};
const QColor kFrameColour{150, 150, 150};
const QColor kGridColour{222, 222, 222};
const QColor kMinorGridColour{236, 236, 236};
const QColor kMarkerBorder{0, 80, 0};

QFont titleFont(QFont font) {
    font.setPixelSize(14);
    font.setBold(true);
    return font;
}

QFont axisTitleFont(QFont font) {
    font.setPixelSize(12);
    font.setBold(false);
    return font;
}

// The widest tick label of an axis.
int widestLabel(const ProfileChart::Axis& axis, const QFontMetrics& metrics) {
    int widest = 0;
    for (int i = 0; i <= axis.scale.steps; ++i) {
        widest = std::max(widest, metrics.horizontalAdvance(axis.label(i)));
    }
    return widest;
}

// Every how many ticks a label fits, labels `size` pixels long on ticks
// `spacing` pixels apart.
int labelEvery(int steps, double spacing, int size) {
    int every = 1;
    while (every < steps && every * spacing < size + kLabelSpacing) {
        ++every;
    }
    return every;
}

bool samePoints(const std::vector<std::pair<double, double>>& model, const QList<QPointF>& shown) {
    return std::equal(model.begin(), model.end(), shown.begin(), shown.end(),
                      [](const std::pair<double, double>& point, const QPointF& drawn) {
                          return point.first == drawn.x() && point.second == drawn.y();
                      });
}

} // namespace

QString ProfileChart::Axis::label(int tick) const {
    return QString::asprintf(labelFormat, scale.tick(tick));
}

ProfileChart::ProfileChart(const Series& profile, const Series& picked, const Series& comparison,
                           QWidget* parent)
    : QWidget(parent), models_{&profile, &picked, &comparison},
      shown_{Shown{qtText(profile.name()), QColor(Qt::red), Look::Line, {}},
             Shown{qtText(picked.name()), QColor(0, 128, 0), Look::SquareMarkers, {}},
             Shown{qtText(comparison.name()), QColor(Qt::blue), Look::Line, {}}},
      pressure_{QStringLiteral("Pressure [kN/m2]"), pressureScale(0), "%g"},
      height_{QStringLiteral("Height [m]"), kHeightScale, "%.0f"} {
    setObjectName(QString::fromLatin1(wind_profile_names::profileChart));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    refresh();
}

QString ProfileChart::title() {
    return QStringLiteral("Site");
}

const ProfileChart::Shown* ProfileChart::series(QStringView name) const {
    const auto found = std::find_if(shown_.begin(), shown_.end(),
                                    [name](const Shown& shown) { return shown.name == name; });
    return found == shown_.end() ? nullptr : &*found;
}

void ProfileChart::refresh() {
    bool changed = false;
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        const auto& points = models_.at(i)->points();
        QList<QPointF>& shown = shown_.at(i).points;
        if (samePoints(points, shown)) {
            continue;
        }
        shown.clear();
        shown.reserve(static_cast<qsizetype>(points.size()));
        for (const auto& [x, y] : points) {
            shown.append(QPointF(x, y));
        }
        changed = true;
    }
    if (!changed) {
        return;
    }
    double largest = 0;
    for (const Shown& shown : shown_) {
        for (const QPointF& point : shown.points) {
            if (std::isfinite(point.x())) {
                largest = std::max(largest, point.x());
            }
        }
    }
    pressure_.scale = pressureScale(largest);
    update();
}

// Room for the title above the plot, the height labels and title left of
// it, the pressure labels and title below it, and half the last pressure
// label right of it.
ProfileChart::Layout ProfileChart::layout() const {
    const QFontMetrics labels(font());
    const int titleHeight = QFontMetrics(titleFont(font())).height();
    const int axisTitleHeight = QFontMetrics(axisTitleFont(font())).height();
    const int lastPressureLabel = labels.horizontalAdvance(pressure_.label(pressure_.scale.steps));

    const int top = kMargin + titleHeight + kTitleGap;
    const int left = kMargin + axisTitleHeight + kLabelGap + widestLabel(height_, labels) +
                     kLabelGap + kTickLength;
    const int right = width() - 1 - std::max(kRightMargin, lastPressureLabel / 2 + kMargin);
    const int bottom = height() - 1 - kMargin - axisTitleHeight - kLabelGap - labels.height() -
                       kLabelGap - kTickLength;
    Layout box;
    box.plot = QRect(QPoint(left, top), QPoint(right, bottom));
    box.pressureLabelEvery =
        labelEvery(pressure_.scale.steps, (box.plot.width() - 1.0) / pressure_.scale.steps,
                   widestLabel(pressure_, labels));
    box.heightLabelEvery = labelEvery(
        height_.scale.steps, (box.plot.height() - 1.0) / height_.scale.steps, labels.height());
    return box;
}

QRect ProfileChart::plotArea() const {
    return layout().plot;
}

// Values to the centres of pixels: 0 on the plot's first column and bottom
// row, the axes' ends on its last column and top row.
QPointF ProfileChart::toPixel(const QPointF& value, const QRect& plot) const {
    return {plot.left() + 0.5 + value.x() / pressure_.scale.max() * (plot.width() - 1),
            plot.bottom() + 0.5 - value.y() / height_.scale.max() * (plot.height() - 1)};
}

void ProfileChart::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const Layout box = layout();
    paintGrid(painter, box.plot);
    paintAxes(painter, box);
    paintSeries(painter, box.plot);
}

// Minor lines between the pressure ticks, major lines at every tick, and a
// frame around the plot, all on whole pixels.
void ProfileChart::paintGrid(QPainter& painter, const QRect& plot) const {
    const auto column = [&](double pressure) {
        return plot.left() +
               static_cast<int>(std::lround(pressure / pressure_.scale.max() * (plot.width() - 1)));
    };
    const auto row = [&](double height) {
        return plot.bottom() -
               static_cast<int>(std::lround(height / height_.scale.max() * (plot.height() - 1)));
    };
    const AxisScale& pressure = pressure_.scale;
    painter.setPen(QPen(kMinorGridColour, 1, Qt::DashLine));
    for (int i = 0; i < pressure.steps; ++i) {
        for (int part = 1; part < pressure.minorSteps; ++part) {
            const int x = column(pressure.tick(i) + pressure.step() * part / pressure.minorSteps);
            painter.drawLine(x, plot.top(), x, plot.bottom());
        }
    }
    painter.setPen(QPen(kGridColour, 1));
    for (int i = 1; i < pressure.steps; ++i) {
        const int x = column(pressure.tick(i));
        painter.drawLine(x, plot.top(), x, plot.bottom());
    }
    for (int i = 1; i < height_.scale.steps; ++i) {
        const int y = row(height_.scale.tick(i));
        painter.drawLine(plot.left(), y, plot.right(), y);
    }
    painter.setPen(QPen(kFrameColour, 1));
    painter.drawRect(plot.adjusted(0, 0, -1, -1));
}

// Ticks out of the frame with their labels, the axis titles and the chart's
// title.
void ProfileChart::paintAxes(QPainter& painter, const Layout& box) const {
    const QRect& plot = box.plot;
    const QFontMetrics labels(font());
    painter.setFont(font());
    const int labelTop = plot.bottom() + 1 + kTickLength + kLabelGap;
    const int labelWidth = widestLabel(pressure_, labels) + kLabelSpacing;
    for (int i = 0; i <= pressure_.scale.steps; ++i) {
        const int x = static_cast<int>(toPixel({pressure_.scale.tick(i), 0}, plot).x());
        painter.setPen(kFrameColour);
        painter.drawLine(x, plot.bottom() + 1, x, plot.bottom() + kTickLength);
        if (i % box.pressureLabelEvery == 0) {
            painter.setPen(kTextColour);
            painter.drawText(QRect(x - labelWidth / 2, labelTop, labelWidth, labels.height()),
                             Qt::AlignHCenter | Qt::AlignTop, pressure_.label(i));
        }
    }
    const int labelRight = plot.left() - 1 - kTickLength - kLabelGap;
    const int heightLabelWidth = widestLabel(height_, labels);
    for (int i = 0; i <= height_.scale.steps; ++i) {
        const int y = static_cast<int>(toPixel({0, height_.scale.tick(i)}, plot).y());
        painter.setPen(kFrameColour);
        painter.drawLine(plot.left() - kTickLength, y, plot.left() - 1, y);
        if (i % box.heightLabelEvery == 0) {
            painter.setPen(kTextColour);
            painter.drawText(QRect(labelRight - heightLabelWidth, y - labels.height() / 2,
                                   heightLabelWidth, labels.height()),
                             Qt::AlignRight | Qt::AlignVCenter, height_.label(i));
        }
    }

    painter.setPen(kTextColour);
    const QFont axisTitles = axisTitleFont(font());
    const int axisTitleHeight = QFontMetrics(axisTitles).height();
    painter.setFont(axisTitles);
    painter.drawText(
        QRect(plot.left(), height() - kMargin - axisTitleHeight, plot.width(), axisTitleHeight),
        Qt::AlignCenter, pressure_.title);
    painter.save();
    painter.translate(kMargin, plot.center().y());
    painter.rotate(-90);
    painter.drawText(QRect(-plot.height() / 2, 0, plot.height(), axisTitleHeight), Qt::AlignCenter,
                     height_.title);
    painter.restore();

    const QFont chartTitle = titleFont(font());
    painter.setFont(chartTitle);
    painter.drawText(QRect(0, kMargin, width(), QFontMetrics(chartTitle).height()), Qt::AlignCenter,
                     title());
}

// The lines in point order, cut at the plot's edges; then the markers, drawn
// whole where their point lies on the plot.
void ProfileChart::paintSeries(QPainter& painter, const QRect& plot) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(plot);
    for (const Shown& shown : shown_) {
        if (shown.look != Look::Line) {
            continue;
        }
        QPolygonF line;
        line.reserve(shown.points.size());
        for (const QPointF& point : shown.points) {
            line.append(toPixel(point, plot));
        }
        painter.setPen(QPen(shown.colour, kLineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(line);
    }
    painter.restore();

    const QRectF onPlot(plot);
    for (const Shown& shown : shown_) {
        if (shown.look != Look::SquareMarkers) {
            continue;
        }
        for (const QPointF& point : shown.points) {
            const QPointF centre = toPixel(point, plot);
            if (!onPlot.contains(centre)) {
                continue;
            }
            const QRect square(static_cast<int>(centre.x()) - kMarkerSize / 2,
                               static_cast<int>(centre.y()) - kMarkerSize / 2, kMarkerSize,
                               kMarkerSize);
            painter.fillRect(square, kMarkerBorder);
            painter.fillRect(square.adjusted(1, 1, -1, -1), shown.colour);
        }
    }
}

} // namespace zarvo::ui
