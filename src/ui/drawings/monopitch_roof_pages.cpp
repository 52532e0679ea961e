// The monopitch roof pages "5-W0" (wind on the low eave), "6-W180" (wind on
// the high eave) and "7-W90" (wind along the eaves): the plan with zones F,
// G, H (and I), and a section that shows which eave is low.
#include "ui/drawings/roof_plans.h"
#include "ui/drawings/scheme_pages.h"
#include "ui/drawings/sections.h"

namespace zarvo::ui::sketch {

std::unique_ptr<SketchPage> makeMonopitchRoof0Page() {
    auto page = std::make_unique<SketchPage>(kRoofPageSize);
    page->setTitle(QStringLiteral("Едноскатен покрив, вятър 0°"),
                   QStringLiteral("вятър към ниската стреха"));
    const double used = addLongSidePlan(*page, {.wind = WindFrom::Left,
                                                .zoneF = "zF0_Edit",
                                                .zoneG = "zG0_Edit",
                                                .zoneH = "zH0_Edit",
                                                .zoneI = nullptr,
                                                .firstQuarter = "ze025_Edit",
                                                .secondQuarter = nullptr,
                                                .middle = "W5fb050e_Edit",
                                                .across = "zL0_Edit",
                                                .along = "zL90_Edit",
                                                .tenth = "ze010_Edit",
                                                .half = nullptr});
    const QRectF frame = frameBetween(used + 8, kPageBottom, kRoofPageSize.width(), 110);
    page->addDetail(
        [frame](QPainter& painter) { drawMonopitchSection(painter, frame, WindFrom::Left); });
    return page;
}

std::unique_ptr<SketchPage> makeMonopitchRoof180Page() {
    auto page = std::make_unique<SketchPage>(kRoofPageSize);
    page->setTitle(QStringLiteral("Едноскатен покрив, вятър +180°"),
                   QStringLiteral("вятър към високата стреха"));
    const double used = addLongSidePlan(*page, {.wind = WindFrom::Right,
                                                .zoneF = "zF180_Edit",
                                                .zoneG = "zG180_Edit",
                                                .zoneH = "zH180_Edit",
                                                .zoneI = nullptr,
                                                .firstQuarter = "w6e025_Edit",
                                                .secondQuarter = nullptr,
                                                .middle = "W6fb050e_Edit",
                                                .across = "w6L180_Edit",
                                                .along = "w6L90_Edit",
                                                .tenth = "w6010_Edit",
                                                .half = nullptr});
    const QRectF frame = frameBetween(used + 8, kPageBottom, kRoofPageSize.width(), 110);
    page->addDetail(
        [frame](QPainter& painter) { drawMonopitchSection(painter, frame, WindFrom::Right); });
    return page;
}

std::unique_ptr<SketchPage> makeMonopitchRoof90Page() {
    auto page = std::make_unique<SketchPage>(kRoofPageSize);
    page->setTitle(QStringLiteral("Едноскатен покрив, вятър +90°"),
                   QStringLiteral("вятър по дължината на стрехите"));
    const double used = addShortSidePlan(*page, {.zoneF = "zF90_Edit",
                                                 .zoneG = "zG90_Edit",
                                                 .zoneH = "zH90_Edit",
                                                 .zoneI = "zI90_Edit",
                                                 .across = "w7L90_Edit",
                                                 .along = "w7L0_Edit",
                                                 .tenth = "w7e010_Edit",
                                                 .half = "e900501_Edit"});
    // The plan's upper edge is the high eave, as in the view below it.
    page->addNote(QPointF(150, 74), QStringLiteral("висока стреха"), 10, true);
    page->addNote(QPointF(111, 309), QStringLiteral("ниска стреха"), 10, true);
    const QRectF frame = frameBetween(used + 8, kPageBottom, kRoofPageSize.width(), 130);
    page->addDetail([frame](QPainter& painter) {
        drawObliqueBuilding(painter, frame, RoofForm::Monopitch, WindFrom::Right);
    });
    return page;
}

} // namespace zarvo::ui::sketch
