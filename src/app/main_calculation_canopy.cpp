// The canopy schemes: a free-standing roof without walls, e or cpi. The
// inputs go to the calculation core; its results go into the canopy's page,
// the results table and only the canopy's own rows of the frame table.
#include "app/main_calculation.h"

namespace zarvo {

void runCanopyScheme(MainWindowModel& form, Prompts& prompts, const schemes::Scheme& scheme) {
    using drawings::SpotKey;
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
    const calc::CanopyResult& r = *c.canopy;
    const drawings::PageValues values = cases::pageValues(c);
    const SchemePage& page = schemePage(scheme.id);

    ResultWriter out(form);
    out.site(r.vb0, r.kr);
    out.sizes(page.planSizes, values);
    out.shown(&MainWindowModel::hdField, r.hd);
    out.peakPressure(r.peak);
    if (out.has(r.pressures)) {
        for (std::size_t i = 0; i < scheme.roofZones; ++i) {
            out.value(page.zonePressures[i], values, SpotKey::pressure(static_cast<char>('A' + i)));
        }
        for (std::size_t i = 0; i < scheme.roofZones; ++i) {
            out.shownCell(form.frameTable, kFramePressureColumn, i + 1, (*r.pressures)[i]);
        }
        out.cell(form.resultsGrid, kHeightColumn, kResultsRow, r.h);
    }
    if (r.forcePressure) {
        out.value(&MainWindowModel::forcePressureField, values, SpotKey::forcePressure());
    }
    const std::optional<calc::RunError> failure = r.failure;
    form.keepCase(std::move(c));
    if (failure) {
        failure->raise();
    }
}

} // namespace zarvo
