// The monopitch roof pages "5-W0" (wind on the low eave), "6-W180" (wind on
// the high eave) and "7-W90" (wind along the eaves): the plan with zones F,
// G, H (and I), and a section that shows which eave is low.
#include "drawings/roof_plans.h"
#include "drawings/scheme_pages.h"
#include "drawings/sections.h"

namespace zarvo::drawings::sketch {

std::unique_ptr<SketchPage> makeMonopitchRoof0Page() {
    auto page = std::make_unique<SketchPage>(kRoofPageSize);
    page->setTitle(QStringLiteral("Едноскатен покрив, вятър 0°"),
                   QStringLiteral("вятър към ниската стреха"));
    const double used = addLongSidePlan(
        *page, {.wind = WindFrom::Left, .zoneI = false, .secondQuarter = false, .half = false});
    const QRectF frame = frameBetween(used + 8, kPageBottom, kRoofPageSize.width(), 110);
    page->addDetail(
        [frame](QPainter& painter) { drawMonopitchSection(painter, frame, WindFrom::Left); });
    return page;
}

std::unique_ptr<SketchPage> makeMonopitchRoof180Page() {
    auto page = std::make_unique<SketchPage>(kRoofPageSize);
    page->setTitle(QStringLiteral("Едноскатен покрив, вятър +180°"),
                   QStringLiteral("вятър към високата стреха"));
    const double used = addLongSidePlan(
        *page, {.wind = WindFrom::Right, .zoneI = false, .secondQuarter = false, .half = false});
    const QRectF frame = frameBetween(used + 8, kPageBottom, kRoofPageSize.width(), 110);
    page->addDetail(
        [frame](QPainter& painter) { drawMonopitchSection(painter, frame, WindFrom::Right); });
    return page;
}

std::unique_ptr<SketchPage> makeMonopitchRoof90Page() {
    auto page = std::make_unique<SketchPage>(kRoofPageSize);
    page->setTitle(QStringLiteral("Едноскатен покрив, вятър +90°"),
                   QStringLiteral("вятър по дължината на стрехите"));
    const double used = addShortSidePlan(*page);
    // The plan's upper edge is the high eave, as in the view below it.
    page->addNote(QPointF(150, 74), QStringLiteral("висока стреха"), 10, true);
    page->addNote(QPointF(111, 309), QStringLiteral("ниска стреха"), 10, true);
    const QRectF frame = frameBetween(used + 8, kPageBottom, kRoofPageSize.width(), 130);
    page->addDetail([frame](QPainter& painter) {
        drawObliqueBuilding(painter, frame, RoofForm::Monopitch, WindFrom::Right);
    });
    return page;
}

} // namespace zarvo::drawings::sketch
