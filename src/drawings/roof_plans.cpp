// Layout of the roof plans shared by the flat and monopitch pages.
#include "drawings/roof_plans.h"

#include "drawings/scheme_pages.h"

#include <algorithm>

namespace zarvo::drawings::sketch {
namespace {

// Rows of dimension lines under a plan.
constexpr double kFirstRowGap = 24;
constexpr double kRowStep = 26;

const QString kWind = QStringLiteral("вятър");

// Mirrors the drawing across the middle of the page when the wind comes from
// the right, so that one layout serves both sides.
class Mirror {
public:
    explicit Mirror(WindFrom wind) : flip_(wind == WindFrom::Right) {}

    double x(double value) const { return flip_ ? kRoofPageSize.width() - value : value; }
    QPointF point(double px, double py) const { return {x(px), py}; }
    QRectF rect(double left, double top, double right, double bottom) const {
        const double a = x(left);
        const double b = x(right);
        return QRectF(QPointF(std::min(a, b), top), QPointF(std::max(a, b), bottom));
    }

private:
    bool flip_;
};

} // namespace

double addLongSidePlan(SketchPage& page, const LongSidePlan& plan) {
    const Mirror m(plan.wind);
    // Drawn with the wind from the left; the mirror turns it round.
    const double left = 62;
    const double right = 244;
    const double strip = 122;
    const double top = 82;
    const double firstCorner = 152;
    const double secondCorner = 292;
    const double bottom = 362;
    const double inner = plan.zoneI ? 183 : right;

    page.addWind(m.point(8, 66), m.point(58, 66), kWind);
    page.addZone(ZoneKind::RoofEdge, u'F', m.rect(left, top, strip, firstCorner),
                 ZoneField::Pressure);
    page.addZone(ZoneKind::RoofEdge, u'G', m.rect(left, firstCorner, strip, secondCorner),
                 ZoneField::Pressure);
    page.addZone(ZoneKind::RoofEdge, u'F', m.rect(left, secondCorner, strip, bottom));
    page.addZone(ZoneKind::RoofInner, u'H', m.rect(strip, top, inner, bottom), ZoneField::Pressure);
    if (plan.zoneI) {
        page.addZone(ZoneKind::RoofInner, u'I', m.rect(inner, top, right, bottom),
                     ZoneField::Pressure);
    }
    page.addOutline(m.rect(left, top, right, bottom));

    const double chain = m.x(30);
    const double windward = m.x(left);
    page.addVerticalDimension(top, firstCorner, chain, windward, QStringLiteral("e/4"),
                              Dimension::QuarterOfE);
    page.addVerticalDimension(firstCorner, secondCorner, chain, windward, QStringLiteral("b − e/2"),
                              Dimension::MiddleZoneWidth);
    page.addVerticalDimension(secondCorner, bottom, chain, windward, QStringLiteral("e/4"),
                              plan.secondQuarter ? std::optional(Dimension::QuarterOfE)
                                                 : std::nullopt);
    page.addVerticalDimension(top, bottom, m.x(277), m.x(right), QStringLiteral("b"), Dimension::B);

    double row = bottom + kFirstRowGap;
    page.addHorizontalDimension(m.x(left), m.x(strip), row, bottom, QStringLiteral("e/10"),
                                Dimension::TenthOfE, LabelPlace::BeforeStart);
    if (plan.half) {
        row += kRowStep;
        page.addHorizontalDimension(m.x(left), m.x(inner), row, bottom, QStringLiteral("e/2"),
                                    Dimension::HalfOfE, LabelPlace::BeforeStart);
    }
    row += kRowStep;
    page.addHorizontalDimension(m.x(left), m.x(right), row, bottom, QStringLiteral("d"),
                                Dimension::D, LabelPlace::BeforeStart);
    return row + kFieldHeight / 2;
}

double addShortSidePlan(SketchPage& page) {
    const double left = 62;
    const double inner = 158;
    const double strip = 230;
    const double right = 300;
    const double top = 82;
    const double firstCorner = 146;
    const double secondCorner = 234;
    const double bottom = 298;

    page.addWind(QPointF(302, 66), QPointF(252, 66), kWind);
    page.addZone(ZoneKind::RoofEdge, u'F', QRectF(QPointF(strip, top), QPointF(right, firstCorner)),
                 ZoneField::Pressure);
    page.addZone(ZoneKind::RoofEdge, u'G',
                 QRectF(QPointF(strip, firstCorner), QPointF(right, secondCorner)),
                 ZoneField::Pressure);
    page.addZone(ZoneKind::RoofEdge, u'F',
                 QRectF(QPointF(strip, secondCorner), QPointF(right, bottom)));
    page.addZone(ZoneKind::RoofInner, u'H', QRectF(QPointF(inner, top), QPointF(strip, bottom)),
                 ZoneField::Pressure);
    page.addZone(ZoneKind::RoofInner, u'I', QRectF(QPointF(left, top), QPointF(inner, bottom)),
                 ZoneField::Pressure);
    page.addOutline(QRectF(QPointF(left, top), QPointF(right, bottom)));

    page.addVerticalDimension(top, bottom, 30, left, QStringLiteral("b"), Dimension::B);

    double row = bottom + kFirstRowGap;
    page.addHorizontalDimension(strip, right, row, bottom, QStringLiteral("e/10"),
                                Dimension::TenthOfE, LabelPlace::BeforeStart);
    row += kRowStep;
    page.addHorizontalDimension(inner, right, row, bottom, QStringLiteral("e/2"),
                                Dimension::HalfOfE, LabelPlace::BeforeStart);
    row += kRowStep;
    page.addHorizontalDimension(left, right, row, bottom, QStringLiteral("d"), Dimension::D,
                                LabelPlace::BeforeStart);
    return row + kFieldHeight / 2;
}

} // namespace zarvo::drawings::sketch
