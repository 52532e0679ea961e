// The flat roof pages "1-W0" and "2-W90": the plan with zones F, G, H, I, the
// pitch range above it and a small view of the building below.
#include "drawings/roof_plans.h"
#include "drawings/scheme_pages.h"
#include "drawings/sections.h"

namespace zarvo::drawings::sketch {
namespace {

const QString kPitchRange = QStringLiteral("-5° ≤ α ≤ +5°");

} // namespace

std::unique_ptr<SketchPage> makeFlatRoof0Page() {
    auto page = std::make_unique<SketchPage>(kRoofPageSize);
    page->setTitle(QStringLiteral("Плосък покрив, вятър 0°"), kPitchRange);
    const double used = addLongSidePlan(
        *page, {.wind = WindFrom::Left, .zoneI = true, .secondQuarter = true, .half = true});
    const QRectF frame = frameBetween(used + 4, kPageBottom, kRoofPageSize.width(), 90);
    page->addDetail(
        [frame](QPainter& painter) { drawFlatRoofElevation(painter, frame, WindFrom::Left); });
    return page;
}

std::unique_ptr<SketchPage> makeFlatRoof90Page() {
    auto page = std::make_unique<SketchPage>(kRoofPageSize);
    page->setTitle(QStringLiteral("Плосък покрив, вятър +90°"), kPitchRange);
    const double used = addShortSidePlan(*page);
    const QRectF frame = frameBetween(used + 8, kPageBottom, kRoofPageSize.width(), 130);
    page->addDetail([frame](QPainter& painter) {
        drawObliqueBuilding(painter, frame, RoofForm::Flat, WindFrom::Right);
    });
    return page;
}

} // namespace zarvo::drawings::sketch
