// The wall pages "Fasade0" and "Fasade90": the plan with the wall zones
// (D windward, E leeward, A, B, C along the side walls from the windward
// corner) and the side wall in elevation with the extents of A, B and C; and
// the empty facade page "NAVES" of the canopies.
#include "drawings/scheme_pages.h"

#include <algorithm>

namespace zarvo::drawings::sketch {
namespace {

const QString kWind = QStringLiteral("вятър");

QRectF box(double left, double top, double right, double bottom) {
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

// Edges of the zones A, B, C along a side wall, in the order the wind meets
// them.
struct SideWall {
    double windward;
    double ab;
    double bc;
    double leeward;
};

void addSideBand(SketchPage& page, const SideWall& wall, double top, double bottom) {
    page.addBandZone(ZoneKind::Wall, u'A', box(wall.windward, top, wall.ab, bottom).normalized());
    page.addBandZone(ZoneKind::Wall, u'B', box(wall.ab, top, wall.bc, bottom).normalized());
    page.addBandZone(ZoneKind::Wall, u'C', box(wall.bc, top, wall.leeward, bottom).normalized());
}

// The side wall in elevation, standing on the ground at `ground`, with the
// chain of the zone extents under it.
void addSideElevation(SketchPage& page, const SideWall& wall, double top, double ground) {
    const double left = std::min(wall.windward, wall.leeward);
    const double right = std::max(wall.windward, wall.leeward);
    page.addNote(QPointF((left + right) / 2, top - 16), QStringLiteral("странична фасада"), 11,
                 true);
    page.addZone(ZoneKind::Wall, u'A', box(wall.windward, top, wall.ab, ground).normalized(),
                 ZoneField::Pressure);
    page.addZone(ZoneKind::Wall, u'B', box(wall.ab, top, wall.bc, ground).normalized(),
                 ZoneField::Pressure);
    page.addZone(ZoneKind::Wall, u'C', box(wall.bc, top, wall.leeward, ground).normalized(),
                 ZoneField::Pressure);
    page.addOutline(box(left, top, right, ground));
    page.addDetail([left, right, ground](QPainter& painter) {
        drawGround(painter, left - 14, right + 14, ground);
    });

    const double row = ground + 28;
    const double from = ground + 6; // below the hatching of the ground
    page.addHorizontalDimension(wall.windward, wall.ab, row, from, {}, Dimension::WallZoneA,
                                LabelPlace::None);
    page.addHorizontalDimension(wall.ab, wall.bc, row, from, {}, Dimension::WallZoneB,
                                LabelPlace::None);
    page.addHorizontalDimension(wall.bc, wall.leeward, row, from, {}, Dimension::WallZoneC,
                                LabelPlace::None);
    page.addNote(QPointF((left + right) / 2, row + 30),
                 QStringLiteral("при e ≤ d:   A = e/5,   B = 4e/5,   C = d − e"), 10, true);
}

} // namespace

std::unique_ptr<SketchPage> makeFacade0Page() {
    auto page = std::make_unique<SketchPage>(kWallPageSize);
    page->setTitle(QStringLiteral("Фасади, вятър 0°"));
    // Plan: wind from the left onto the long side b, upright on the page.
    const SideWall plan{96, 136, 206, 256};
    const double top = 84;
    const double bottom = 264;
    const double band = 22;

    page->addWind(QPointF(8, 174), QPointF(50, 174), kWind);
    page->addZone(ZoneKind::Wall, u'D', box(60, top, plan.windward, bottom));
    page->addMoreSpot(SpotKey::pressure('D'), QPointF(78, bottom - 22));
    page->addZone(ZoneKind::Wall, u'E', box(plan.leeward, top, 316, bottom), ZoneField::Pressure);
    addSideBand(*page, plan, top - band, top);
    addSideBand(*page, plan, bottom, bottom + band);
    page->addOutline(box(plan.windward, top, plan.leeward, bottom));
    page->addNote(QPointF((plan.windward + plan.leeward) / 2, (top + bottom) / 2),
                  QStringLiteral("план"), 11, true);
    page->addVerticalDimension(top, bottom, 346, 316, QStringLiteral("b"), Dimension::B);
    page->addHorizontalDimension(plan.windward, plan.leeward, bottom + band + 24, bottom + band,
                                 QStringLiteral("d"), Dimension::D);

    const SideWall elevation{60, 126, 236, 340};
    const double wallTop = 372;
    const double ground = 466;
    page->addWind(QPointF(8, 404), QPointF(48, 404), kWind);
    page->addVerticalDimension(wallTop, ground, 358, elevation.leeward, QStringLiteral("h"),
                               std::nullopt);
    page->addMoreSpot(SpotKey::distance(Dimension::Height),
                      QPointF(351, (wallTop + ground) / 2 + 18));
    addSideElevation(*page, elevation, wallTop, ground);
    return page;
}

std::unique_ptr<SketchPage> makeFacade90Page() {
    auto page = std::make_unique<SketchPage>(kWallPageSize);
    page->setTitle(QStringLiteral("Фасади, вятър +90°"));
    // Plan: wind from the right onto the short side; the long side d lies
    // horizontal.
    const SideWall plan{281, 241, 161, 76};
    const double top = 98;
    const double bottom = 238;
    const double band = 22;

    page->addWind(QPointF(369, 168), QPointF(327, 168), kWind);
    page->addZone(ZoneKind::Wall, u'D', box(plan.windward, top, 317, bottom));
    page->addMoreSpot(SpotKey::pressure('D'), QPointF(299, bottom - 22));
    page->addZone(ZoneKind::Wall, u'E', box(16, top, plan.leeward, bottom), ZoneField::Pressure);
    addSideBand(*page, plan, top - band, top);
    addSideBand(*page, plan, bottom, bottom + band);
    page->addOutline(box(plan.leeward, top, plan.windward, bottom));
    page->addNote(QPointF((plan.windward + plan.leeward) / 2, (top + bottom) / 2),
                  QStringLiteral("план"), 11, true);
    page->addHorizontalDimension(plan.leeward, plan.windward, bottom + band + 24, bottom + band,
                                 QStringLiteral("d"), Dimension::D);

    const SideWall elevation{317, 251, 141, 37};
    const double wallTop = 372;
    const double ground = 466;
    page->addWind(QPointF(369, 404), QPointF(329, 404), kWind);
    page->addVerticalDimension(wallTop, ground, 20, elevation.leeward, QStringLiteral("h"),
                               std::nullopt);
    page->addMoreSpot(SpotKey::distance(Dimension::Height),
                      QPointF(26, (wallTop + ground) / 2 + 18));
    addSideElevation(*page, elevation, wallTop, ground);
    return page;
}

std::unique_ptr<SketchPage> makeCanopyFacadePage() {
    auto page = std::make_unique<SketchPage>(kWallPageSize);
    page->addNote(QPointF(kWallPageSize.width() / 2, kWallPageSize.height() / 2),
                  QStringLiteral("Навесът няма фасади"), 13, true);
    return page;
}

} // namespace zarvo::drawings::sketch
