// Palette, fonts and the small drawing primitives of the scheme sketches.
#include "drawings/drawing_kit.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPolygonF>

#include <cmath>
#include <numbers>

namespace zarvo::drawings::sketch {

QColor zoneFill(ZoneKind kind) {
    switch (kind) {
    case ZoneKind::Wall:
        return {0xEF, 0xE6, 0xD6};
    case ZoneKind::RoofEdge:
        return {0xF5, 0xD9, 0xD0};
    case ZoneKind::RoofInner:
        return {0xE1, 0xE8, 0xEF};
    case ZoneKind::CanopyEdge:
        return {0xF6, 0xE2, 0xC2};
    case ZoneKind::CanopyInner:
        return {0xE2, 0xEA, 0xDF};
    }
    return Qt::white;
}

QColor zoneLetterColor(ZoneKind kind) {
    switch (kind) {
    case ZoneKind::Wall:
        return {0x6E, 0x55, 0x33};
    case ZoneKind::RoofEdge:
        return {0x9A, 0x3B, 0x28};
    case ZoneKind::RoofInner:
        return {0x34, 0x52, 0x6E};
    case ZoneKind::CanopyEdge:
        return {0x8C, 0x55, 0x12};
    case ZoneKind::CanopyInner:
        return {0x3A, 0x61, 0x42};
    }
    return Qt::black;
}

QColor inkColor() {
    return {0x2E, 0x3A, 0x42};
}
QColor lineColor() {
    return {0x5A, 0x66, 0x70};
}
QColor windColor() {
    return {0x1F, 0x66, 0xA8};
}
QColor noteColor() {
    return {0x33, 0x40, 0x48};
}

QFont sketchFont(double pixelSize, bool bold, bool italic) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(static_cast<int>(std::lround(pixelSize)));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QRectF boxAround(QPointF centre, QSizeF size) {
    return {centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(),
            size.height()};
}

QRectF fieldBoxAround(QPointF centre) {
    return boxAround(centre, QSizeF(kFieldWidth, kFieldHeight));
}

void drawArrowHead(QPainter& painter, QPointF from, QPointF tip, double length, double halfWidth) {
    const QLineF shaft(tip, from);
    if (shaft.length() <= 0) {
        return;
    }
    const QPointF unit = (from - tip) / shaft.length();
    const QPointF normal(-unit.y(), unit.x());
    const QPointF base = tip + unit * length;
    const QPolygonF head{tip, base + normal * halfWidth, base - normal * halfWidth};
    painter.save();
    const QColor color = painter.pen().color();
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPolygon(head);
    painter.restore();
}

void drawWindArrow(QPainter& painter, QPointF from, QPointF to, const QString& label) {
    painter.save();
    const QLineF shaft(from, to);
    const QPointF unit = (to - from) / shaft.length();
    const double headLength = 11;
    QPen pen(windColor(), 2.5);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.drawLine(from, to - unit * (headLength - 1));
    drawArrowHead(painter, from, to, headLength, 5);

    if (!label.isEmpty()) {
        const QFont font = sketchFont(11, false, true);
        const QFontMetricsF metrics(font, painter.device());
        const QPointF mid = (from + to) / 2;
        const bool horizontal = std::abs(unit.x()) >= std::abs(unit.y());
        QPointF centre;
        if (horizontal) {
            centre = QPointF(mid.x(), mid.y() - 5 - metrics.height() / 2);
        } else {
            centre = QPointF(mid.x() + 7 + metrics.horizontalAdvance(label) / 2, mid.y());
        }
        drawCentredText(painter, centre, label, font, windColor());
    }
    painter.restore();
}

void drawCentredText(QPainter& painter, QPointF centre, const QString& text, const QFont& font,
                     const QColor& color, bool knockout) {
    painter.save();
    painter.setFont(font);
    const QFontMetricsF metrics(font, painter.device());
    const double width = metrics.horizontalAdvance(text);
    const double height = metrics.height();
    const QRectF box = boxAround(centre, QSizeF(width, height));
    if (knockout) {
        painter.fillRect(box.adjusted(-3, 0, 3, 0), Qt::white);
    }
    painter.setPen(color);
    painter.drawText(box, Qt::AlignCenter, text);
    painter.restore();
}

void drawDimensionLine(QPainter& painter, QPointF a, QPointF b, bool headsOutside) {
    painter.save();
    const QLineF line(a, b);
    const double headLength = 6;
    QPen pen(lineColor(), 1);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    if (line.length() <= 0) {
        painter.restore();
        return;
    }
    const QPointF unit = (b - a) / line.length();
    if (headsOutside) {
        painter.drawLine(a - unit * kOutsideTail, b + unit * kOutsideTail);
        drawArrowHead(painter, a - unit * kOutsideTail, a, headLength, 2.5);
        drawArrowHead(painter, b + unit * kOutsideTail, b, headLength, 2.5);
    } else {
        if (line.length() > 2 * headLength) {
            painter.drawLine(a + unit * (headLength - 1), b - unit * (headLength - 1));
        }
        drawArrowHead(painter, b, a, headLength, 2.5);
        drawArrowHead(painter, a, b, headLength, 2.5);
    }
    painter.restore();
}

void drawGround(QPainter& painter, double x1, double x2, double y) {
    painter.save();
    painter.setPen(QPen(inkColor(), 1.2));
    painter.drawLine(QPointF(x1, y), QPointF(x2, y));
    painter.setPen(QPen(lineColor(), 0.8));
    for (int i = 0; x1 + 4 + 7.0 * i < x2; ++i) {
        const double x = x1 + 4 + 7.0 * i;
        painter.drawLine(QPointF(x, y), QPointF(x - 5, y + 5));
    }
    painter.restore();
}

void drawAngle(QPainter& painter, QPointF vertex, double along, double span, double radius,
               const QString& label) {
    painter.save();
    painter.setPen(QPen(lineColor(), 1));
    painter.setBrush(Qt::NoBrush);
    const QRectF circle = boxAround(vertex, QSizeF(2 * radius, 2 * radius));
    painter.drawArc(circle, static_cast<int>(std::lround(along * 16)),
                    static_cast<int>(std::lround(span * 16)));
    const double middle = (along + span / 2) * std::numbers::pi / 180;
    const double reach = radius + 9;
    const QPointF at(vertex.x() + reach * std::cos(middle), vertex.y() - reach * std::sin(middle));
    drawCentredText(painter, at, label, sketchFont(11, false, true), noteColor());
    painter.restore();
}

} // namespace zarvo::drawings::sketch
