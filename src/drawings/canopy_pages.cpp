// The canopy pages "8-NAVES" and "9-NavesD": the plan with the edge strips C
// (windward and leeward) and B (the two other edges), the rest A and, for the
// duopitch canopy, the ridge strip D; the line where the overall force cf * qp
// acts, with its field; below them the two blockage cases.
#include "drawings/scheme_pages.h"
#include "drawings/sections.h"

#include <initializer_list>
#include <vector>

namespace zarvo::drawings::sketch {
namespace {

const QString kWind = QStringLiteral("вятър");

// The wind comes from the top of the page, so that the strips across it
// stack downwards and the long side b lies horizontal.
constexpr double kLeft = 62;
constexpr double kLeftStrip = 122;
constexpr double kRightStrip = 186;
constexpr double kRight = 246;

QRectF box(double left, double top, double right, double bottom) {
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

void addBlockageCases(SketchPage& page, double top, bool duopitch) {
    page.addNote(QPointF(kRoofPageSize.width() / 2, top + 6), QStringLiteral("Блокаж под навеса"),
                 11);
    const double height = kRoofPageSize.height() - 4 - (top + 14);
    const QRectF empty(8, top + 14, 142, height);
    const QRectF blocked(158, top + 14, 142, height);
    page.addDetail([empty, blocked, duopitch](QPainter& painter) {
        drawCanopyBlockage(painter, empty, duopitch, false);
        drawCanopyBlockage(painter, blocked, duopitch, true);
    });
}

// The overall force cf * qp: its field in the top right corner, a dash-dot
// line across the plan at each of `lines`, and a note of one line a text
// under the plan from `noteY` on where it acts; returns the lowest
// coordinate used.
double addForce(SketchPage& page, std::initializer_list<double> lines, double noteY,
                std::initializer_list<QString> note) {
    page.addNote(QPointF(270, 26), QStringLiteral("cf·qp"), 11);
    page.addField(SpotKey::forcePressure(), QPointF(270, 46));
    const std::vector<double> ys(lines);
    page.addDetail([ys](QPainter& painter) {
        painter.setPen(QPen(windColor(), 1.6, Qt::DashDotLine));
        painter.setBrush(windColor());
        for (const double y : ys) {
            painter.drawLine(QPointF(kLeft - 6, y), QPointF(kRight + 6, y));
            painter.drawEllipse(QPointF(kRight + 6, y), 3, 3);
        }
    });
    for (const double y : ys) {
        page.addNote(QPointF(kRight - 12, y + 9), QStringLiteral("cf"), 11, true);
    }
    for (const QString& line : note) {
        page.addNote(QPointF(kRoofPageSize.width() / 2, noteY), line, 10, true);
        noteY += 13;
    }
    return noteY;
}

// The dimensions across the wind (b/10 and b) under the plan; returns the
// lowest coordinate used.
double addWidthDimensions(SketchPage& page, double bottom) {
    const double first = bottom + 24;
    page.addHorizontalDimension(kLeft, kLeftStrip, first, bottom, QStringLiteral("b/10"),
                                Dimension::EdgeStripB, LabelPlace::BeforeStart);
    const double second = first + 26;
    page.addHorizontalDimension(kLeft, kRight, second, bottom, QStringLiteral("b"), Dimension::B,
                                LabelPlace::BeforeStart);
    return second + kFieldHeight / 2;
}

} // namespace

std::unique_ptr<SketchPage> makeMonopitchCanopyPage() {
    auto page = std::make_unique<SketchPage>(kRoofPageSize);
    page->setTitle(QStringLiteral("Едноскатен навес"));
    const double top = 88;
    const double windwardStrip = 138;
    const double leewardStrip = 278;
    const double bottom = 328;

    page->addWind(QPointF(154, 36), QPointF(154, 80), kWind);
    page->addZone(ZoneKind::CanopyEdge, u'C', box(kLeft, top, kRight, windwardStrip),
                  ZoneField::Pressure, ZoneLayout::SideBySide);
    page->addZone(ZoneKind::CanopyEdge, u'B', box(kLeft, windwardStrip, kLeftStrip, leewardStrip),
                  ZoneField::Pressure);
    page->addZone(ZoneKind::CanopyInner, u'A',
                  box(kLeftStrip, windwardStrip, kRightStrip, leewardStrip), ZoneField::Pressure);
    page->addZone(ZoneKind::CanopyEdge, u'B',
                  box(kRightStrip, windwardStrip, kRight, leewardStrip));
    page->addZone(ZoneKind::CanopyEdge, u'C', box(kLeft, leewardStrip, kRight, bottom));
    page->addOutline(box(kLeft, top, kRight, bottom));

    page->addVerticalDimension(top, bottom, 30, kLeft, QStringLiteral("d"), Dimension::D);
    page->addVerticalDimension(top, windwardStrip, 278, kRight, QStringLiteral("d/10"),
                               Dimension::EdgeStripD);
    const double used = addWidthDimensions(*page, bottom);
    const double noted = addForce(*page, {top + (bottom - top) / 4}, used + 10,
                                  {QStringLiteral("cf·qp действа на d/4 от наветрения ръб")});
    addBlockageCases(*page, noted + 3, false);
    return page;
}

std::unique_ptr<SketchPage> makeDuopitchCanopyPage() {
    auto page = std::make_unique<SketchPage>(kRoofPageSize);
    page->setTitle(QStringLiteral("Двускатен навес"));
    const double top = 86;
    const double windwardStrip = 134;
    const double ridgeStrip = 190;
    const double ridge = 218;
    const double ridgeStripEnd = 246;
    const double leewardStrip = 302;
    const double bottom = 350;

    page->addWind(QPointF(154, 34), QPointF(154, 78), kWind);
    page->addZone(ZoneKind::CanopyEdge, u'C', box(kLeft, top, kRight, windwardStrip),
                  ZoneField::Pressure, ZoneLayout::SideBySide);
    page->addZone(ZoneKind::CanopyEdge, u'B', box(kLeft, windwardStrip, kLeftStrip, leewardStrip),
                  ZoneField::Pressure);
    page->addZone(ZoneKind::CanopyInner, u'A',
                  box(kLeftStrip, windwardStrip, kRightStrip, ridgeStrip), ZoneField::Pressure);
    page->addZone(ZoneKind::CanopyInner, u'D',
                  box(kLeftStrip, ridgeStrip, kRightStrip, ridgeStripEnd), ZoneField::Pressure);
    page->addZone(ZoneKind::CanopyInner, u'A',
                  box(kLeftStrip, ridgeStripEnd, kRightStrip, leewardStrip));
    page->addZone(ZoneKind::CanopyEdge, u'B',
                  box(kRightStrip, windwardStrip, kRight, leewardStrip));
    page->addZone(ZoneKind::CanopyEdge, u'C', box(kLeft, leewardStrip, kRight, bottom));
    page->addOutline(box(kLeft, top, kRight, bottom));
    // The ridge runs through the middle of D; the edges of D are carried
    // across the B strip to their dimension.
    page->addDetail([ridge, ridgeStrip, ridgeStripEnd](QPainter& painter) {
        painter.setPen(QPen(inkColor(), 1.2, Qt::DashDotLine));
        painter.drawLine(QPointF(kLeftStrip, ridge), QPointF(kRightStrip, ridge));
        painter.setPen(QPen(lineColor(), 1, Qt::DotLine));
        for (const double y : {ridgeStrip, ridgeStripEnd}) {
            painter.drawLine(QPointF(kRightStrip, y + 0.5), QPointF(kRight, y + 0.5));
        }
    });

    page->addVerticalDimension(top, bottom, 30, kLeft, QStringLiteral("d"), Dimension::D);
    page->addVerticalDimension(top, windwardStrip, 278, kRight, QStringLiteral("d/10"),
                               Dimension::EdgeStripD);
    page->addVerticalDimension(ridgeStrip, ridgeStripEnd, 278, kRight, QStringLiteral("d/5"),
                               Dimension::RidgeStrip);
    const double used = addWidthDimensions(*page, bottom);
    const double noted = addForce(*page, {(top + ridge) / 2, (ridge + bottom) / 2}, used + 8,
                                  {QStringLiteral("cf·qp действа в средата на всеки скат;"),
                                   QStringLiteral("също само единият скат натоварен")});
    addBlockageCases(*page, noted + 1, true);
    return page;
}

} // namespace zarvo::drawings::sketch
