// The flat roof pages "1-W0" and "2-W90": the plan with zones F, G, H, I, the
// pitch range above it and a small view of the building below.
#include "ui/drawings/roof_plans.h"
#include "ui/drawings/scheme_pages.h"
#include "ui/drawings/sections.h"

namespace zarvo::ui::sketch {
namespace {

const QString kPitchRange = QStringLiteral("-5° ≤ α ≤ +5°");

} // namespace

std::unique_ptr<SketchPage> makeFlatRoof0Page() {
    auto page = std::make_unique<SketchPage>(kRoofPageSize);
    page->setTitle(QStringLiteral("Плосък покрив, вятър 0°"), kPitchRange);
    const double used = addLongSidePlan(*page, {.wind = WindFrom::Left,
                                                .zoneF = "zoneF_Edit",
                                                .zoneG = "zoneG_Edit",
                                                .zoneH = "zoneH_Edit",
                                                .zoneI = "zoneI_Edit",
                                                .firstQuarter = "e025_Edit",
                                                .secondQuarter = "e0251_Edit",
                                                .middle = "W0fb050e_Edit",
                                                .across = "b1_Edit",
                                                .along = "d1_Edit",
                                                .tenth = "e010_Edit",
                                                .half = "e050_Edit"});
    const QRectF frame = frameBetween(used + 4, kPageBottom, kRoofPageSize.width(), 90);
    page->addDetail(
        [frame](QPainter& painter) { drawFlatRoofElevation(painter, frame, WindFrom::Left); });
    return page;
}

std::unique_ptr<SketchPage> makeFlatRoof90Page() {
    auto page = std::make_unique<SketchPage>(kRoofPageSize);
    page->setTitle(QStringLiteral("Плосък покрив, вятър +90°"), kPitchRange);
    const double used = addShortSidePlan(*page, {.zoneF = "zoneF90_Edit",
                                                 .zoneG = "zoneG90_Edit",
                                                 .zoneH = "zoneH90_Edit",
                                                 .zoneI = "zoneI90_Edit",
                                                 .across = "L901_Edit",
                                                 .along = "L0901_Edit",
                                                 .tenth = "e0101_Edit",
                                                 .half = "e0501_Edit"});
    const QRectF frame = frameBetween(used + 8, kPageBottom, kRoofPageSize.width(), 130);
    page->addDetail([frame](QPainter& painter) {
        drawObliqueBuilding(painter, frame, RoofForm::Flat, WindFrom::Right);
    });
    return page;
}

} // namespace zarvo::ui::sketch
