// What the building and canopy procedures share: reading the inputs for the
// calculation core and writing its results into the fields and tables.
#include "app/main_calculation.h"

#include "cases/case_service.h"

#include <stdexcept>
#include <string>

namespace zarvo {

namespace {

std::array<std::string, 6> roofRowTexts(const Grid& grid) {
    std::array<std::string, 6> texts;
    for (std::size_t c = 0; c < texts.size(); ++c) {
        texts[c] = grid.cell(c, 0);
    }
    return texts;
}

std::array<std::string, 5> wallRowTexts(const Grid& grid) {
    std::array<std::string, 5> texts;
    for (std::size_t c = 0; c < texts.size(); ++c) {
        texts[c] = grid.cell(c, 0);
    }
    return texts;
}

// The window's run reads no workbook: its rows are the ones it shows.
class NoTables : public cases::TableSource {
public:
    const TextGrid& table(std::string_view name) override {
        throw std::logic_error("the window's case reads no table: " + std::string(name));
    }
};

} // namespace

cases::CaseInput windowCase(const MainWindowModel& form, const schemes::Scheme& scheme) {
    cases::CaseInput in;
    in.roof = scheme.roofName;
    in.wind = scheme.windAngle;
    in.qb0 = form.qb0Field.text();
    in.kr = form.krField.text();
    in.z0 = form.z0Field.text();
    in.zmin = form.zminField.text();
    in.cdir = form.cdirField.text();
    in.cseason = form.cseasonField.text();
    in.h = form.hField.text();
    in.d = form.dField.text();
    in.b = form.bField.text();
    in.pitch = form.roofPitch.text();
    in.areaItem = form.cpeChoice.index();
    in.loadedArea = form.loadedAreaField.text();
    in.blockageItem = form.blockageChoice.index();
    in.blockage = form.blockageField.text();
    cases::TypedRows rows;
    rows.roof = roofRowTexts(form.roofCoefficientRow);
    rows.walls = wallRowTexts(form.wallCoefficients);
    rows.cf = form.forceCoefficientField.text();
    form.fillKeptNumbers(rows);
    in.coefficients = std::move(rows);
    in.cpi = form.cpiField.text();
    in.spacingDE = form.spacingDE.text();
    in.spacingABC = form.spacingABC.text();
    in.spacingFJ = form.spacingFJ.text();
    in.rounding = form.rounding();
    return in;
}

cases::CaseResult runWindowCase(const MainWindowModel& form, const schemes::Scheme& scheme) {
    NoTables tables;
    return cases::runCase(windowCase(form, scheme), tables);
}

void ResultWriter::peakPressure(const calc::PeakPressure& peak) {
    Grid& results = form_.resultsGrid;
    shownCell(results, kRoughnessColumn, kResultsRow, peak.cr);
    shownCell(results, kTurbulenceColumn, kResultsRow, peak.Iv);
    shownCell(results, kBasicPressureColumn, kResultsRow, peak.qb);
    shownCell(results, kExposureColumn, kResultsRow, peak.ce);
    shownCell(results, kPeakPressureColumn, kResultsRow, peak.qp);
}

void ResultWriter::site(const std::optional<double>& vb0, const std::optional<double>& kr) {
    shown(&MainWindowModel::vb0Field, vb0, cases::Shown::Velocity);
    if (form_.rounding() == Rounding::Exact && kr) {
        shown(&MainWindowModel::krField, kr, cases::Shown::TerrainFactor);
    }
}

} // namespace zarvo
