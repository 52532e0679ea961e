// What the building and canopy procedures share: reading the inputs for the
// calculation core and writing its results into the fields and tables.
#include "app/main_calculation.h"

#include "app/site_inputs.h"

namespace zarvo {

namespace {

calc::Input readCell(const Grid& grid, std::size_t col) {
    return calc::readInput(grid.cell(col, 0));
}

} // namespace

void readRunInputs(const MainWindowModel& form, const schemes::Scheme& scheme,
                   calc::RunInputs& in) {
    in.site = readSite(form);
    in.h = calc::readInput(form.hField.text());
    in.longSide = calc::readInput(form.bField.text());
    in.shortSide = calc::readInput(form.dField.text());
    for (std::size_t i = 0; i < scheme.roofZones; ++i) {
        in.roof[i] = readCell(form.roofCoefficientRow, i + 1);
    }
}

void readBuildingInputs(const MainWindowModel& form, const schemes::Scheme& scheme,
                        calc::BuildingInputs& in) {
    readRunInputs(form, scheme, in);
    in.cpi = calc::readInput(form.cpiField.text());
    in.loadedArea = form.loadedArea();
    for (std::size_t i = 0; i < in.walls.size(); ++i) {
        in.walls[i] = readCell(form.wallCoefficients, i);
    }
}

void ResultWriter::peakPressure(const calc::PeakPressure& peak) {
    Grid& results = form_.resultsGrid;
    cell(results, kRoughnessColumn, kResultsRow, peak.cr);
    cell(results, kTurbulenceColumn, kResultsRow, peak.Iv);
    cell(results, kBasicPressureColumn, kResultsRow, peak.qb);
    cell(results, kExposureColumn, kResultsRow, peak.ce);
    cell(results, kPeakPressureColumn, kResultsRow, peak.qp);
}

} // namespace zarvo
