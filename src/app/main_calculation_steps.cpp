// Steps of the calculation run that the building and canopy procedures
// share: reading and writing numbers, the site and geometry inputs, and the
// peak velocity pressure into the results table.
#include "app/main_calculation.h"

#include "calc/peak_pressure.h"
#include "calc/wall_zones.h"
#include "core/number_text.h"
#include "core/numbers.h"

namespace zarvo {

namespace {

// Results table StringGrid1, row 2.
constexpr std::size_t kResultsRow = 2;
constexpr std::size_t kHeightColumn = 0;
constexpr std::size_t kExposureColumn = 1;
constexpr std::size_t kRoughnessColumn = 2;
constexpr std::size_t kBasicPressureColumn = 3;
constexpr std::size_t kTurbulenceColumn = 4;
constexpr std::size_t kPeakPressureColumn = 5;

} // namespace

double readNumber(const TextField& field) {
    return parseNumber(field.text());
}

double readNumber(const ComboBox& field) {
    return parseNumber(field.text());
}

double readCell(const Grid& grid, std::size_t col) {
    return parseNumber(grid.cell(col, 0));
}

void writeNumber(TextField& field, double value) {
    field.setText(numberText(value));
}

void writeCell(Grid& grid, std::size_t col, std::size_t row, double value) {
    grid.setCell(col, row, numberText(value));
}

void deriveBasicVelocity0(TForm1& form, calc::TCalcRun& run) {
    run.qb0 = readNumber(form.qb0_Edit);
    run.vb0 = calc::basicVelocity0(run.qb0);
    writeNumber(form.vb0_Edit, run.vb0);
}

void readGeometryAndSite(TForm1& form, calc::TCalcRun& run, calc::WindDirection direction) {
    run.h = readNumber(form.h_Edit);
    const double longSide = readNumber(form.b_Edit);
    const double shortSide = readNumber(form.d_Edit);
    const calc::PlanSides sides = calc::orient(longSide, shortSide, direction);
    run.b = sides.b;
    run.d = sides.d;
    run.kr = readNumber(form.kr_Edit);
    run.cdir = readNumber(form.cdir_Edit);
    run.cseason = readNumber(form.cseason_Edit);
    run.z0 = readNumber(form.z0_Edit);
    run.zmin = readNumber(form.zmin_Edit);
}

void deriveBasicVelocity(calc::TCalcRun& run) {
    run.vb = calc::basicVelocity(run.vb0, run.cdir, run.cseason);
    run.kI = calc::kTurbulenceFactor;
    run.co = calc::kOrographyFactor;
}

void writeHeightDepthRatio(TForm1& form, calc::TCalcRun& run) {
    run.hd = calc::shownHeightDepthRatio(run.h, run.d);
    writeNumber(form.hd_Edit, run.hd);
}

void derivePeakPressure(TForm1& form, calc::TCalcRun& run) {
    // One reference height for walls and roof: the windward wall is not
    // divided into height strips.
    run.ze = run.h;
    const double z = calc::profileHeight(run.ze, run.zmin);
    Grid& results = form.StringGrid1;

    const Ext logRatio = calc::logHeightRatio(z, run.z0);
    run.cr = calc::roughnessFactor(run.kr, logRatio);
    writeCell(results, kRoughnessColumn, kResultsRow, run.cr);
    run.Iv = calc::turbulenceIntensity(run.kI, run.co, logRatio);
    writeCell(results, kTurbulenceColumn, kResultsRow, run.Iv);

    run.qb = calc::basicPressure(run.vb);
    writeCell(results, kBasicPressureColumn, kResultsRow, run.qb);
    run.ce = calc::exposureFactor(run.co, run.cr, run.Iv);
    writeCell(results, kExposureColumn, kResultsRow, run.ce);
    run.qp = calc::peakPressure(run.ce, run.qb);
    writeCell(results, kPeakPressureColumn, kResultsRow, run.qp);
}

void writeHeight(TForm1& form, const calc::TCalcRun& run) {
    writeCell(form.StringGrid1, kHeightColumn, kResultsRow, run.h);
}

} // namespace zarvo
