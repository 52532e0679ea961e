// The scheme's drawings as in the window, vector paths with the field
// values laid over their zones and dimensions, and the wind profile chart.
#include "report/report_blocks.h"

#include "drawings/scheme_drawing.h"

#include <QPainterPath>
#include <QPen>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace zarvo::report {

namespace {

constexpr double kDrawingHeightMm = 105;
constexpr double kChartHeightMm = 150;
constexpr int kCaption = Qt::AlignHCenter | Qt::AlignTop;

// The caption in lines broken at spaces only, so that a unit such as
// "kN/m²" stays whole.
QStringList captionLines(const PageStyle& style, const Drawing& drawing, double width) {
    const QFontMetricsF metrics = style.metrics(style.smallFont());
    QStringList lines;
    QString line;
    for (const QString& word : qt(drawing.caption).split(u' ', Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + u' ' + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty()) {
        lines << line;
    }
    return lines;
}

double captionHeight(const PageStyle& style, const Drawing& drawing, double width) {
    return style.metrics(style.smallFont()).lineSpacing() *
               static_cast<double>(captionLines(style, drawing, width).size()) +
           style.mm(3);
}

} // namespace

double drawingHeight(const PageStyle& style, const Drawing& drawing, double width) {
    return style.mm(kDrawingHeightMm) + captionHeight(style, drawing, width);
}

void paintDrawing(QPainter& painter, const PageStyle& style, const Drawing& drawing,
                  const QRectF& rect) {
    const drawings::SchemeDrawing* sketch = drawings::schemeDrawing(drawing.pageName);
    // A row of drawings may be given less than its height to fit a page.
    const QRectF area(rect.left(), rect.top(), rect.width(),
                      std::min(style.mm(kDrawingHeightMm),
                               rect.height() - captionHeight(style, drawing, rect.width())));
    if (sketch != nullptr) {
        const QSizeF size = sketch->size();
        const double scale = std::min(area.width() / size.width(), area.height() / size.height());
        painter.save();
        painter.translate(area.left() + (area.width() - size.width() * scale) / 2, area.top());
        painter.scale(scale, scale);
        painter.setClipRect(QRectF(QPointF(0, 0), size));
        drawings::PaintOptions options;
        options.title = qt(drawing.title);
        // No value smaller than 7 pt on paper.
        constexpr double kSmallestPoints = 7;
        options.minimumTextSize = style.mm(kSmallestPoints * 25.4 / 72) / scale;
        options.metres = true;
        options.moreSpots = true;
        sketch->paintWithValues(painter, drawing.values, options);
        painter.restore();
    }
    painter.setFont(style.smallFont());
    painter.setPen(Qt::black);
    const double lineSpacing = style.metrics(style.smallFont()).lineSpacing();
    double top = area.bottom() + style.mm(1);
    for (const QString& line : captionLines(style, drawing, rect.width())) {
        painter.drawText(QRectF(rect.left(), top, rect.width(), lineSpacing), kCaption, line);
        top += lineSpacing;
    }
}

double chartHeight(const PageStyle& style) {
    return style.mm(kChartHeightMm);
}

void paintChart(QPainter& painter, const PageStyle& style, const ProfileChart& chart,
                const QRectF& rect) {
    if (chart.points.empty()) {
        return;
    }
    double maxQp = 0;
    double maxZ = 0;
    for (const auto& [qp, z] : chart.points) {
        maxQp = std::max(maxQp, qp);
        maxZ = std::max(maxZ, z);
    }
    // Axes up to the next tenth of kN/m² and the next 10 m.
    const double qpTop = std::max(0.1, std::ceil(maxQp * 10) / 10);
    const double zTop = std::max(10.0, std::ceil(maxZ / 10) * 10);
    const QRectF plot(rect.left() + style.mm(12), rect.top() + style.mm(6),
                      std::min(rect.width() - style.mm(14), style.mm(110)),
                      chartHeight(style) - style.mm(18));
    const auto at = [&](double qp, double z) {
        return QPointF(plot.left() + plot.width() * qp / qpTop,
                       plot.bottom() - plot.height() * z / zTop);
    };

    painter.setFont(style.smallFont());
    const QFontMetricsF metrics = style.metrics(style.smallFont());
    painter.setPen(QPen(kChartGridColour, style.mm(0.1)));
    // Tenths of kN/m², fifths or halves: no more than eight labels.
    double step = 0.1;
    for (const double wider : {0.2, 0.5, 1.0}) {
        if (qpTop / step > 8) {
            step = wider;
        }
    }
    const int qpSteps = static_cast<int>(std::floor(qpTop / step + 1e-9));
    for (int i = 0; i <= qpSteps; ++i) {
        const double qp = i * step;
        painter.setPen(QPen(kChartGridColour, style.mm(0.1)));
        painter.drawLine(at(qp, 0), at(qp, zTop));
        painter.setPen(Qt::black);
        const QString label = QString::number(qp, 'g', 3);
        painter.drawText(QRectF(at(qp, 0).x() - style.mm(6), plot.bottom() + style.mm(1),
                                style.mm(12), metrics.height()),
                         Qt::AlignHCenter | Qt::AlignTop, label);
    }
    for (int z = 0; z <= zTop; z += 10) {
        painter.setPen(QPen(kChartGridColour, style.mm(0.1)));
        painter.drawLine(at(0, z), at(qpTop, z));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(plot.left() - style.mm(12), at(0, z).y() - metrics.height() / 2,
                                style.mm(10), metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(z));
    }
    painter.setPen(QPen(Qt::black, style.mm(0.25)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plot);
    painter.drawText(
        QRectF(plot.left(), plot.bottom() + style.mm(5), plot.width(), metrics.height()),
        Qt::AlignHCenter, QStringLiteral("qp, kN/m²"));
    painter.drawText(QRectF(plot.left(), plot.top() - style.mm(1) - metrics.height(), plot.width(),
                            metrics.height()),
                     Qt::AlignLeft, QStringLiteral("z, m"));

    QPolygonF line;
    for (const auto& [qp, z] : chart.points) {
        line << at(qp, z);
    }
    painter.setPen(QPen(kProfileLineColour, style.mm(0.4)));
    painter.drawPolyline(line);
}

} // namespace zarvo::report
