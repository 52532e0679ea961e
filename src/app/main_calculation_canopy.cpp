// The canopy schemes: a free-standing roof without walls, e or cpi. The
// inputs go to the calculation core; its results go into the canopy's page,
// the results table and only the canopy's own rows of the frame table.
#include "app/main_calculation.h"

#include <stdexcept>

namespace zarvo {

namespace {

using calc::CanopyResult;

std::optional<double> canopySize(const CanopyResult& r, PictureSize size) {
    if (!r.plan) {
        return std::nullopt;
    }
    switch (size) {
    case PictureSize::B:
        return r.plan->b;
    case PictureSize::EdgeStripB:
        return r.plan->bStrip;
    case PictureSize::D:
        return r.plan->d;
    case PictureSize::EdgeStripD:
        return r.plan->dStrip;
    case PictureSize::RidgeStrip:
        return r.plan->ridgeStrip;
    case PictureSize::E:
    case PictureSize::HalfOfE:
    case PictureSize::QuarterOfE:
    case PictureSize::TenthOfE:
    case PictureSize::MiddleZoneWidth:
        break;
    }
    throw std::logic_error("a building size on a canopy page");
}

} // namespace

void runCanopyScheme(MainWindowModel& form, Prompts& prompts, const schemes::Scheme& scheme) {
    // A canopy has no walls: the wall row is emptied even when the check
    // below stops the run.
    form.wallCoefficients.clear();
    if (form.roofCoefficientRow.cell(scheme.checkCell, 0).empty()) {
        prompts.message(schemes::kMissingDataCaption, scheme.missingRowMessage,
                        MessageIcon::Exclamation);
        return;
    }
    // The ridge strip is not emptied here; it keeps its text until written.
    for (const MainField field : canopyFieldsEmptiedByItsRun(scheme)) {
        (form.*field).setText({});
    }
    cases::CaseResult c = runWindowCase(form, scheme);
    const CanopyResult& r = *c.canopy;
    const SchemePage& page = schemePage(scheme.id);

    ResultWriter out(form);
    out.site(r.vb0, r.kr);
    out.sizes(page.planSizes, [&r](PictureSize size) { return canopySize(r, size); });
    out.shown(&MainWindowModel::hdField, r.hd);
    out.peakPressure(r.peak);
    if (out.has(r.pressures)) {
        for (std::size_t i = 0; i < scheme.roofZones; ++i) {
            out.shown(page.zonePressures[i], (*r.pressures)[i]);
        }
        for (std::size_t i = 0; i < scheme.roofZones; ++i) {
            out.shownCell(form.frameTable, kFramePressureColumn, i + 1, (*r.pressures)[i]);
        }
        out.cell(form.resultsGrid, kHeightColumn, kResultsRow, r.h);
    }
    if (r.forcePressure) {
        out.shown(&MainWindowModel::forcePressureField, r.forcePressure);
    }
    const std::optional<calc::RunError> failure = r.failure;
    form.keepCase(std::move(c));
    if (failure) {
        failure->raise();
    }
}

} // namespace zarvo
