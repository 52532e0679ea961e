#include "cli/case_run.h"

#include "calc/building_run.h"
#include "calc/canopy_run.h"
#include "calc/wall_zones.h"
#include "core/errors.h"
#include "core/number_text.h"
#include "frame/frame_loads.h"
#include "schemes/blended_tables.h"
#include "schemes/canopy_force.h"
#include "schemes/coefficient_rows.h"
#include "schemes/pitch_limits.h"
#include "schemes/roof_interpolation.h"
#include "schemes/table_choice.h"

#include <array>

namespace zarvo::cli {

namespace {

using schemes::Scheme;

constexpr std::array<std::string_view, calc::kZoneCount> kZoneNames{"A", "B", "C", "D", "E",
                                                                    "F", "G", "H", "I", "J"};
constexpr std::size_t kRowCells = schemes::kCoefficientCount + 1;

// The zone names of a scheme: A to E and the roof zones from F, or a
// canopy's zones from A.
std::size_t zoneCount(const Scheme& scheme) {
    return scheme.kind == schemes::SchemeKind::Building ? calc::kFirstRoofZone + scheme.roofZones
                                                        : scheme.roofZones;
}

void add(NamedTexts& texts, std::string_view name, const std::optional<double>& value) {
    if (value) {
        texts.push_back({name, numberText(*value)});
    }
}

std::vector<std::string> rowTexts(const TextGrid& row) {
    std::vector<std::string> texts;
    for (std::size_t k = 0; k < kRowCells; ++k) {
        texts.push_back(row.cell(k, 0));
    }
    return texts;
}

// The loaded area and the blockage the choices stand for, as the main
// window reads them (MainWindowModel::loadedArea, blockage).
calc::Input loadedArea(const CaseInputs& in) {
    if (const auto area = schemes::itemLoadedArea(in.areaItem)) {
        return *area;
    }
    return calc::readInput(in.loadedArea);
}

std::optional<double> blockage(const CaseInputs& in) {
    if (in.blockage == schemes::kBlockageFieldItem) {
        return parseNumber(in.blockagePhi);
    }
    return schemes::itemBlockage(in.blockage);
}

// A coefficient table: a shipped workbook as it stands, or one made from two.
struct ChosenTable {
    const TextGrid* shipped = nullptr;
    TextGrid made;
    const TextGrid& grid() const { return shipped != nullptr ? *shipped : made; }
};

// The table of a choice, as the main window loads it (loadTable).
ChosenTable tableOf(const CaseInputs& in, const schemes::TableChoice& choice,
                    CoefficientTables& tables, CaseResult& result) {
    ChosenTable chosen;
    if (choice.blend == schemes::TableChoice::Blend::None) {
        result.table = choice.file;
        chosen.shipped = &tables.table(choice.file);
        return chosen;
    }
    const double amount = choice.blend == schemes::TableChoice::Blend::Blockage
                              ? *blockage(in)
                              : loadedArea(in).value();
    result.table = choice.file + " + " + choice.second;
    chosen.made = schemes::blendTables(choice, tables.table(choice.file),
                                       tables.table(choice.second), amount);
    return chosen;
}

// The roof coefficient row as the window has it before "II.Изчисление".
TextGrid coefficientRow(const CaseInputs& in, const Scheme& scheme, CoefficientTables& tables,
                        CaseResult& result) {
    TextGrid row(kRowCells, 1);
    if (in.eavesRow) {
        const ChosenTable table =
            tableOf(in, schemes::areaTableChoice(scheme, scheme.coefficientFile, in.areaItem),
                    tables, result);
        result.eavesRow = table.grid().cell(0, *in.eavesRow);
        schemes::copyCoefficients(table.grid(), *in.eavesRow, row);
        return row;
    }
    if (scheme.id == schemes::SchemeId::FlatRoof0 || scheme.id == schemes::SchemeId::FlatRoof90) {
        return row; // no row picked: the run's check stops it
    }
    const ChosenTable table =
        tableOf(in, schemes::interpolationTableChoice(scheme, in.variant, in.blockage, in.areaItem),
                tables, result);
    TextGrid lower(kRowCells, 1);
    TextGrid upper(kRowCells, 1);
    const double alpha = parseNumber(in.pitch);
    schemes::checkInterpolationPitch(scheme, table.grid(), alpha);
    schemes::interpolateRow(table.grid(), alpha, lower, upper, row);
    result.lower = rowTexts(lower);
    result.upper = rowTexts(upper);
    return row;
}

void readRunInputs(const CaseInputs& in, const Scheme& scheme, const TextGrid& row,
                   calc::RunInputs& run) {
    run.site = caseSite(in);
    run.h = calc::readInput(in.h);
    run.longSide = calc::readInput(in.b);
    run.shortSide = calc::readInput(in.d);
    for (std::size_t i = 0; i < scheme.roofZones; ++i) {
        run.roof[i] = calc::readInput(row.cell(i + 1, 0));
    }
}

void addPeak(CaseResult& result, const std::optional<double>& z, const calc::PeakPressure& peak) {
    add(result.peak, "z", z);
    add(result.peak, "cr", peak.cr);
    add(result.peak, "Iv", peak.Iv);
    add(result.peak, "qb", peak.qb);
    add(result.peak, "ce", peak.ce);
    add(result.peak, "qp", peak.qp);
}

void addBuildingExtents(CaseResult& result, const calc::BuildingResult& r) {
    if (r.sides) {
        add(result.extents, "b", r.sides->b);
        add(result.extents, "d", r.sides->d);
    }
    if (r.e) {
        add(result.extents, "e", r.e->e);
        add(result.extents, "e/2", r.e->half);
        add(result.extents, "e/4", r.e->quarter);
        add(result.extents, "e/10", r.e->tenth);
    }
    add(result.extents, "b-e/2", r.middleZoneWidth);
    if (r.walls) {
        add(result.extents, "A", r.walls->a);
        add(result.extents, "B", r.walls->b);
        add(result.extents, "C", r.walls->c);
    }
}

void addCanopyExtents(CaseResult& result, const Scheme& scheme, const calc::CanopyResult& r) {
    if (!r.plan) {
        return;
    }
    add(result.extents, "b", r.plan->b);
    add(result.extents, "b/10", r.plan->bStrip);
    add(result.extents, "d", r.plan->d);
    add(result.extents, "d/10", r.plan->dStrip);
    if (scheme.id == schemes::SchemeId::DuopitchCanopy) {
        add(result.extents, "d/5", r.plan->ridgeStrip);
    }
}

// The frame command on the pressures as the frame table holds them (their
// texts read back), the rows of the scheme.
void addLineLoads(const CaseInputs& in, const Scheme& scheme, const std::vector<double>& w,
                  CpiResult& out) {
    const frame::Spacings spacings = frame::readSpacings(in.spacingDE, in.spacingABC, in.spacingFJ);
    std::array<std::string, frame::kZoneRowCount> texts;
    std::array<calc::Input, frame::kZoneRowCount> pressures;
    for (std::size_t i = 0; i < frame::kZoneRowCount; ++i) {
        texts[i] = i < w.size() ? numberText(w[i]) : "0";
        pressures[i] = calc::readInput(texts[i]);
    }
    const frame::LineLoads loads = frame::lineLoads(scheme.frameRows, pressures, spacings);
    for (std::size_t i = 0; i < loads.loads.size() && i < w.size(); ++i) {
        out.loads.push_back({kZoneNames[scheme.frameRows[i].row - frame::kFirstZoneRow],
                             numberText(loads.loads[i])});
    }
    if (loads.failure) {
        loads.failure->raise();
    }
}

void runBuildingCase(const CaseInputs& in, const Scheme& scheme, const TextGrid& row,
                     CaseResult& result) {
    calc::BuildingInputs run;
    readRunInputs(in, scheme, row, run);
    // The wall row the window writes for the loaded area, read back.
    const std::array<std::string, calc::kWallCoefCount> walls =
        calc::defaultWallRow(loadedArea(in).value());
    for (std::size_t i = 0; i < walls.size(); ++i) {
        run.walls[i] = calc::readInput(walls[i]);
    }
    run.loadedArea = loadedArea(in);
    result.cpe.push_back({"area", numberText(run.loadedArea.value())});
    const std::size_t zones = zoneCount(scheme);
    for (std::size_t c = 0; c < in.cpis.size(); ++c) {
        run.cpi = calc::readInput(in.cpis[c]);
        const calc::BuildingResult r = calc::runBuilding(scheme, run);
        if (c == 0) {
            add(result.site, "vb0", r.vb0);
            addPeak(result, r.pressures ? r.h : std::nullopt, r.peak);
            addBuildingExtents(result, r);
            add(result.cpe, "h/d", r.hd);
            if (r.wallCoefficients) {
                for (std::size_t i = 0; i < calc::kWallCoefCount; ++i) {
                    const double wall = i == 3   ? r.wallCoefficients->windward
                                        : i == 4 ? r.wallCoefficients->leeward
                                                 : run.walls[i].value();
                    result.cpe.push_back({kZoneNames[i], numberText(wall)});
                }
                for (std::size_t i = 0; i < scheme.roofZones; ++i) {
                    result.cpe.push_back(
                        {kZoneNames[calc::kFirstRoofZone + i], row.cell(i + 1, 0)});
                }
            }
        }
        if (r.failure) {
            r.failure->raise();
        }
        CpiResult& out = result.cpis.emplace_back();
        out.cpi = in.cpis[c];
        std::vector<double> w(r.pressures->w.begin(), r.pressures->w.begin() + zones);
        for (std::size_t i = 0; i < zones; ++i) {
            out.w.push_back({kZoneNames[i], numberText(w[i])});
        }
        addLineLoads(in, scheme, w, out);
    }
}

void runCanopyCase(const CaseInputs& in, const Scheme& scheme, const TextGrid& row,
                   CoefficientTables& tables, CaseResult& result) {
    calc::CanopyInputs run;
    readRunInputs(in, scheme, row, run);
    const std::optional<double> phi = blockage(in);
    result.cpe.push_back({"blockage", phi ? numberText(*phi) : "max"});
    // cf at the pitch, as the window writes it after the interpolation and
    // the run reads it back.
    const std::string cf = numberText(schemes::interpolateForceCoefficient(
        tables.table(scheme.forceFile), parseNumber(in.pitch), phi));
    run.cf = calc::readInput(cf);
    const calc::CanopyResult r = calc::runCanopy(scheme, run);
    result.force.push_back({"cf", cf});
    add(result.force, "cf*qp", r.forcePressure);
    add(result.site, "vb0", r.vb0);
    addPeak(result, r.pressures ? r.h : std::nullopt, r.peak);
    addCanopyExtents(result, scheme, r);
    add(result.cpe, "h/d", r.hd);
    if (r.failure) {
        r.failure->raise();
    }
    for (std::size_t i = 0; i < scheme.roofZones; ++i) {
        result.cpe.push_back({kZoneNames[i], row.cell(i + 1, 0)});
    }
    CpiResult& out = result.cpis.emplace_back();
    const std::vector<double> w(r.pressures->begin(), r.pressures->begin() + scheme.roofZones);
    for (std::size_t i = 0; i < w.size(); ++i) {
        out.w.push_back({kZoneNames[i], numberText(w[i])});
    }
    addLineLoads(in, scheme, w, out);
}

} // namespace

CaseResult runCase(const CaseInputs& in, CoefficientTables& tables) {
    CaseResult result;
    const Scheme& scheme = schemes::schemeOf(caseScheme(in));
    result.scheme = &scheme;
    result.roof = in.roof;
    result.wind = in.wind;
    result.site = {{"qb0", in.qb0},         {"terrain", in.terrain}, {"z0", in.z0},
                   {"kr", in.kr},           {"zmin", in.zmin},       {"cdir", in.cdir},
                   {"cseason", in.cseason}, {"town", in.town}};
    try {
        const TextGrid row = coefficientRow(in, scheme, tables, result);
        if (!row.cell(0, 0).empty()) {
            result.cpe.push_back({"alpha", row.cell(0, 0)});
        }
        if (row.cell(scheme.checkCell, 0).empty()) {
            throw UserError(std::string(scheme.missingRowMessage));
        }
        if (scheme.kind == schemes::SchemeKind::Building) {
            runBuildingCase(in, scheme, row, result);
        } else {
            runCanopyCase(in, scheme, row, tables, result);
        }
    } catch (const UserError& e) {
        result.failure = e.what();
    }
    return result;
}

} // namespace zarvo::cli
