// The duopitch roof pages "3-W0" (wind across the ridge) and "4-W90" (wind
// along the ridge): the plan with zones F, G, H, I (and J), the ridge, the
// pitch note and a section or elevation of the roof.
#include "drawings/scheme_pages.h"
#include "drawings/sections.h"

namespace zarvo::drawings::sketch {
namespace {

const QString kPitchNote = QStringLiteral("α > 5°");
const QString kWind = QStringLiteral("вятър");

QRectF box(double left, double top, double right, double bottom) {
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

void addRidgeLine(SketchPage& page, QPointF from, QPointF to) {
    page.addDetail([from, to](QPainter& painter) {
        QPen pen(inkColor(), 1.2, Qt::DashDotLine);
        painter.setPen(pen);
        painter.drawLine(from, to);
    });
}

} // namespace

std::unique_ptr<SketchPage> makeDuopitchRoof0Page() {
    auto page = std::make_unique<SketchPage>(kRoofPageSize);
    page->setTitle(QStringLiteral("Двускатен покрив, вятър 0°"), kPitchNote);
    // Wind from the left, the ridge across it (upright on the page).
    const double left = 62;
    const double strip = 122;
    const double ridge = 182;
    const double behindRidge = 242;
    const double right = 302;
    const double top = 82;
    const double firstCorner = 152;
    const double secondCorner = 292;
    const double bottom = 362;

    page->addWind(QPointF(8, 66), QPointF(58, 66), kWind);
    page->addZone(ZoneKind::RoofEdge, u'F', box(left, top, strip, firstCorner),
                  ZoneField::Pressure);
    page->addZone(ZoneKind::RoofEdge, u'G', box(left, firstCorner, strip, secondCorner),
                  ZoneField::Pressure);
    page->addZone(ZoneKind::RoofEdge, u'F', box(left, secondCorner, strip, bottom));
    page->addZone(ZoneKind::RoofInner, u'H', box(strip, top, ridge, bottom), ZoneField::Pressure);
    page->addZone(ZoneKind::RoofInner, u'J', box(ridge, top, behindRidge, bottom),
                  ZoneField::Pressure);
    page->addZone(ZoneKind::RoofInner, u'I', box(behindRidge, top, right, bottom),
                  ZoneField::Pressure);
    page->addOutline(box(left, top, right, bottom));
    addRidgeLine(*page, QPointF(ridge, top - 6), QPointF(ridge, bottom + 6));
    page->addNote(QPointF(ridge, top - 13), QStringLiteral("било"), 10, true);

    page->addVerticalDimension(top, firstCorner, 30, left, QStringLiteral("e/4"),
                               Dimension::QuarterOfE);
    page->addVerticalDimension(firstCorner, secondCorner, 30, left, QStringLiteral("b − e/2"),
                               Dimension::MiddleZoneWidth);
    page->addVerticalDimension(secondCorner, bottom, 30, left, QStringLiteral("e/4"), std::nullopt);

    const double row = bottom + 24;
    page->addHorizontalDimension(left, strip, row, bottom, QStringLiteral("e/10"),
                                 Dimension::TenthOfE, LabelPlace::BeforeStart);
    page->addHorizontalDimension(ridge, behindRidge, row, bottom + 6, QStringLiteral("e/10"),
                                 std::nullopt);

    const QRectF frame = frameBetween(row + 18, kPageBottom, kRoofPageSize.width(), 120);
    page->addDetail(
        [frame](QPainter& painter) { drawDuopitchSection(painter, frame, WindFrom::Left); });
    return page;
}

std::unique_ptr<SketchPage> makeDuopitchRoof90Page() {
    auto page = std::make_unique<SketchPage>(kRoofPageSize);
    page->setTitle(QStringLiteral("Двускатен покрив, вятър +90°"), kPitchNote);
    // Wind from the right along the ridge; the long side lies horizontal and
    // the ridge halves the plan.
    const double left = 8;
    const double inner = 120;
    const double strip = 206;
    const double right = 300;
    const double top = 82;
    const double corner = 136;
    const double ridge = 190;
    const double lowerCorner = 244;
    const double bottom = 298;

    page->addWind(QPointF(302, 66), QPointF(252, 66), kWind);
    page->addZone(ZoneKind::RoofEdge, u'F', box(strip, top, right, corner), ZoneField::Pressure,
                  ZoneLayout::SideBySide);
    page->addZone(ZoneKind::RoofEdge, u'G', box(strip, corner, right, ridge), ZoneField::Pressure,
                  ZoneLayout::SideBySide);
    page->addZone(ZoneKind::RoofEdge, u'G', box(strip, ridge, right, lowerCorner));
    page->addZone(ZoneKind::RoofEdge, u'F', box(strip, lowerCorner, right, bottom));
    page->addZone(ZoneKind::RoofInner, u'H', box(inner, top, strip, ridge), ZoneField::Pressure);
    page->addZone(ZoneKind::RoofInner, u'H', box(inner, ridge, strip, bottom));
    page->addZone(ZoneKind::RoofInner, u'I', box(left, top, inner, ridge), ZoneField::Pressure);
    page->addZone(ZoneKind::RoofInner, u'I', box(left, ridge, inner, bottom));
    page->addOutline(box(left, top, right, bottom));
    addRidgeLine(*page, QPointF(left - 4, ridge), QPointF(right + 4, ridge));
    page->addNote(QPointF(left + 22, ridge - 8), QStringLiteral("било"), 10, true);

    double row = bottom + 24;
    page->addHorizontalDimension(strip, right, row, bottom, QStringLiteral("e/10"),
                                 Dimension::TenthOfE, LabelPlace::BeforeStart);
    row += 26;
    page->addHorizontalDimension(inner, right, row, bottom, QStringLiteral("e/2"),
                                 Dimension::HalfOfE, LabelPlace::BeforeStart);

    const QRectF frame = frameBetween(row + 14, kPageBottom, kRoofPageSize.width(), 130);
    page->addDetail([frame](QPainter& painter) {
        drawObliqueBuilding(painter, frame, RoofForm::Duopitch, WindFrom::Right);
    });
    return page;
}

} // namespace zarvo::drawings::sketch
