// The sections and elevations drawn under the roof plans.
#include "drawings/sections.h"

#include "drawings/drawing_kit.h"

#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zarvo::drawings::sketch {
namespace {

constexpr double kArrowLength = 40;
constexpr double kGroundMargin = 8;

QColor bodyFill() {
    return {0xF4, 0xF5, 0xF6};
}
QColor roofFill() {
    return zoneFill(ZoneKind::RoofInner);
}

QPen bodyPen() {
    return QPen(inkColor(), 1.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}
QPen roofPen() {
    return QPen(inkColor(), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

double degrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

// The horizontal stretch the building takes in the frame: the wind arrow
// keeps the side it comes from.
struct Span {
    double left;
    double right;
};

Span buildingSpan(const QRectF& frame, WindFrom wind) {
    const double reserve = kArrowLength + 14;
    if (wind == WindFrom::Left) {
        return {frame.left() + reserve, frame.right() - 8};
    }
    return {frame.left() + 8, frame.right() - reserve};
}

void drawSectionWind(QPainter& painter, const QRectF& frame, WindFrom wind, double y) {
    if (wind == WindFrom::Left) {
        drawWindArrow(painter, QPointF(frame.left() + 2, y),
                      QPointF(frame.left() + 2 + kArrowLength, y), {});
    } else {
        drawWindArrow(painter, QPointF(frame.right() - 2, y),
                      QPointF(frame.right() - 2 - kArrowLength, y), {});
    }
}

void drawSmallText(QPainter& painter, QPointF centre, const QString& text) {
    drawCentredText(painter, centre, text, sketchFont(10, false, true), noteColor());
}

void drawBody(QPainter& painter, const QPolygonF& outline) {
    painter.setPen(bodyPen());
    painter.setBrush(bodyFill());
    painter.drawPolygon(outline);
}

void drawRidgeMark(QPainter& painter, QPointF top, double depth) {
    QPen pen(lineColor(), 1, Qt::DashDotLine);
    painter.setPen(pen);
    painter.drawLine(top, top + QPointF(0, depth));
}

} // namespace

QRectF frameBetween(double top, double bottom, double width, double height) {
    const double free = std::max(0.0, bottom - top - height);
    return QRectF(8, top + free / 2, width - 16, std::min(height, bottom - top));
}

void drawFlatRoofElevation(QPainter& painter, const QRectF& frame, WindFrom wind) {
    const Span span = buildingSpan(frame, wind);
    const double ground = frame.bottom() - kGroundMargin;
    const double roof = ground - 40;
    drawBody(painter, QPolygonF(QRectF(span.left, roof, span.right - span.left, ground - roof)));
    painter.setPen(roofPen());
    painter.drawLine(QPointF(span.left - 3, roof), QPointF(span.right + 3, roof));
    drawGround(painter, span.left - 14, span.right + 10, ground);
    drawSectionWind(painter, frame, wind, roof + 12);
    drawSmallText(painter, QPointF((span.left + span.right) / 2, roof - 10),
                  QStringLiteral("плосък покрив"));
}

void drawDuopitchSection(QPainter& painter, const QRectF& frame, WindFrom wind) {
    const Span span = buildingSpan(frame, wind);
    const double ground = frame.bottom() - kGroundMargin;
    const double eave = ground - 32;
    const double ridge = eave - 38;
    const double middle = (span.left + span.right) / 2;
    drawBody(painter,
             QPolygonF{QPointF(span.left, ground), QPointF(span.left, eave), QPointF(middle, ridge),
                       QPointF(span.right, eave), QPointF(span.right, ground)});
    // The roof line runs on past the walls as eaves.
    const double overhang = 6;
    const double drop = overhang * (eave - ridge) / (middle - span.left);
    painter.setPen(roofPen());
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(QPolygonF{QPointF(span.left - overhang, eave + drop),
                                   QPointF(middle, ridge),
                                   QPointF(span.right + overhang, eave + drop)});
    drawRidgeMark(painter, QPointF(middle, ridge + 4), eave - ridge + 20);
    drawSmallText(painter, QPointF(middle, ridge - 10), QStringLiteral("било"));
    drawGround(painter, span.left - 14, span.right + 10, ground);

    const double slope = degrees(std::atan2(eave - ridge, middle - span.left));
    const double reach = 44;
    painter.setPen(QPen(lineColor(), 1, Qt::DotLine));
    if (wind == WindFrom::Left) {
        painter.drawLine(QPointF(span.left, eave), QPointF(span.left + reach + 10, eave));
        drawAngle(painter, QPointF(span.left, eave), 0, slope, reach, QStringLiteral("α"));
    } else {
        painter.drawLine(QPointF(span.right, eave), QPointF(span.right - reach - 10, eave));
        drawAngle(painter, QPointF(span.right, eave), 180 - slope, slope, reach,
                  QStringLiteral("α"));
    }
    drawSectionWind(painter, frame, wind, eave + 8);
}

void drawMonopitchSection(QPainter& painter, const QRectF& frame, WindFrom wind) {
    // A narrower building than the frame allows, so that the pitch shows.
    const Span frameSpan = buildingSpan(frame, wind);
    const double width = std::min(170.0, frameSpan.right - frameSpan.left);
    const double left = (frameSpan.left + frameSpan.right - width) / 2;
    const double right = left + width;
    const double ground = frame.bottom() - kGroundMargin;
    const double low = ground - 26;
    const double high = ground - 68;
    drawBody(painter, QPolygonF{QPointF(left, ground), QPointF(left, low), QPointF(right, high),
                                QPointF(right, ground)});
    painter.setPen(roofPen());
    const double overhang = 6;
    const double rise = (low - high) / width;
    painter.drawLine(QPointF(left - overhang, low + overhang * rise),
                     QPointF(right + overhang, high - overhang * rise));
    drawGround(painter, left - 14, right + 14, ground);

    const double reach = 58;
    painter.setPen(QPen(lineColor(), 1, Qt::DotLine));
    painter.drawLine(QPointF(left, low), QPointF(left + reach + 10, low));
    const double slope = degrees(std::atan2(low - high, width));
    drawAngle(painter, QPointF(left, low), 0, slope, reach, QStringLiteral("α"));

    drawSmallText(painter, QPointF(left, low - 22), QStringLiteral("ниска стреха"));
    drawSmallText(painter, QPointF(right, high - 16), QStringLiteral("висока стреха"));
    drawSectionWind(painter, frame, wind, wind == WindFrom::Left ? low + 8 : high + 14);
}

void drawObliqueBuilding(QPainter& painter, const QRectF& frame, RoofForm form, WindFrom wind) {
    // Depth runs up and to the right; x along the wind, z up.
    constexpr double kDepthX = 0.8;
    constexpr double kDepthY = 0.32;
    const double depth = 64;
    const double wall = 30;
    const double top = form == RoofForm::Duopitch ? 70 : (form == RoofForm::Monopitch ? 62 : wall);
    const Span span = buildingSpan(frame, wind);
    const double length = span.right - span.left - kDepthX * depth;
    const double ground = frame.bottom() - kGroundMargin;
    const auto at = [&](double x, double y, double z) {
        return QPointF(span.left + x + kDepthX * y, ground - z - kDepthY * y);
    };

    // Roof edges at the front (y = 0) and the back (y = depth), and the ridge.
    const double backEave = form == RoofForm::Monopitch ? top : wall;
    QPolygonF end{at(length, 0, 0), at(length, 0, wall)};
    if (form == RoofForm::Duopitch) {
        end << at(length, depth / 2, top);
    }
    end << at(length, depth, backEave) << at(length, depth, 0);
    QPolygonF roof;
    if (form == RoofForm::Duopitch) {
        roof = QPolygonF{at(0, 0, wall), at(length, 0, wall), at(length, depth / 2, top),
                         at(0, depth / 2, top)};
    } else {
        roof = QPolygonF{at(0, 0, wall), at(length, 0, wall), at(length, depth, backEave),
                         at(0, depth, backEave)};
    }

    painter.setPen(bodyPen());
    painter.setBrush(QColor(0xE4, 0xE7, 0xEA));
    painter.drawPolygon(end);
    painter.setBrush(roofFill());
    painter.drawPolygon(roof);
    drawBody(painter,
             QPolygonF{at(0, 0, 0), at(0, 0, wall), at(length, 0, wall), at(length, 0, 0)});
    if (form != RoofForm::Flat) {
        painter.setPen(roofPen());
        const double ridgeDepth = form == RoofForm::Duopitch ? depth / 2 : depth;
        painter.drawLine(at(0, ridgeDepth, top), at(length, ridgeDepth, top));
    }
    drawGround(painter, span.left - 14, span.right + 4, ground);

    const QPointF back = at(length / 2, depth, 0);
    switch (form) {
    case RoofForm::Duopitch:
        drawSmallText(painter, at(length / 2, depth / 2, top) - QPointF(0, 10),
                      QStringLiteral("било"));
        break;
    case RoofForm::Monopitch:
        drawSmallText(painter, QPointF(back.x(), at(0, depth, top).y() - 10),
                      QStringLiteral("висока стреха"));
        drawSmallText(painter, QPointF(span.left + length / 2, ground - wall + 9),
                      QStringLiteral("ниска стреха"));
        break;
    case RoofForm::Flat:
        drawSmallText(painter, QPointF(back.x(), at(0, depth, top).y() - 10),
                      QStringLiteral("плосък покрив"));
        break;
    }
    drawSectionWind(painter, frame, wind, at(0, depth / 2, top).y() + 4);
}

void drawCanopyBlockage(QPainter& painter, const QRectF& frame, bool duopitch, bool blocked) {
    const double ground = frame.bottom() - 22;
    const double left = frame.left() + 38;
    const double right = frame.right() - 8;
    // The clear height grows with the frame, up to a sober proportion.
    const double eave = ground - std::clamp((frame.height() - 40) * 0.8, 30.0, 56.0);
    const double middle = (left + right) / 2;

    // The roof line: rising to the downwind eave, or up to a ridge.
    QPolygonF roof;
    if (duopitch) {
        roof = QPolygonF{QPointF(left, eave), QPointF(middle, eave - 14), QPointF(right, eave)};
    } else {
        roof = QPolygonF{QPointF(left, eave), QPointF(right, eave - 12)};
    }
    const auto roofHeightAt = [&](double x) {
        for (int i = 0; i + 1 < roof.size(); ++i) {
            const QPointF a = roof[i];
            const QPointF b = roof[i + 1];
            if (x >= a.x() && x <= b.x()) {
                return a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x());
            }
        }
        return roof.back().y();
    };

    if (blocked) {
        const double from = left + 0.42 * (right - left);
        const double to = right - 3;
        QPolygonF goods{QPointF(from, ground), QPointF(from, roofHeightAt(from) + 3)};
        if (duopitch && from < middle) {
            goods << QPointF(middle, roofHeightAt(middle) + 3);
        }
        goods << QPointF(to, roofHeightAt(to) + 3) << QPointF(to, ground);
        QPainterPath path;
        path.addPolygon(goods);
        path.closeSubpath();
        painter.setPen(QPen(lineColor(), 1));
        painter.setBrush(zoneFill(ZoneKind::Wall));
        painter.drawPath(path);
        painter.setBrush(QBrush(lineColor(), Qt::BDiagPattern));
        painter.setPen(Qt::NoPen);
        painter.drawPath(path);
    }

    painter.setPen(QPen(inkColor(), 1.6));
    for (const double x : {left + 10, right - 10}) {
        painter.drawLine(QPointF(x, ground), QPointF(x, roofHeightAt(x)));
    }
    painter.setPen(roofPen());
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(roof);
    drawGround(painter, left - 6, right + 4, ground);
    drawWindArrow(painter, QPointF(frame.left() + 2, eave + 12),
                  QPointF(frame.left() + 30, eave + 12), {});
    const QString label =
        blocked ? QStringLiteral("φ = 1 (блокирано)") : QStringLiteral("φ = 0 (празно)");
    drawCentredText(painter, QPointF(frame.center().x(), frame.bottom() - 7), label,
                    sketchFont(11, false, true), noteColor());
}

} // namespace zarvo::drawings::sketch
