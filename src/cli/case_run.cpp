#include "cli/case_run.h"

#include "cases/case_service.h"
#include "core/number_text.h"
#include "core/numbers.h"
#include "frame/frame_loads.h"
#include "schemes/table_choice.h"

#include <array>

namespace zarvo::cli {

namespace {

using schemes::Scheme;

constexpr std::array<std::string_view, calc::kZoneCount> kZoneNames{"A", "B", "C", "D", "E",
                                                                    "F", "G", "H", "I", "J"};

void add(NamedTexts& texts, std::string_view name, const std::optional<double>& value) {
    if (value) {
        texts.push_back({name, numberText(*value)});
    }
}

// A result as the case's rounding shows it.
void add(NamedTexts& texts, std::string_view name, const std::optional<double>& value,
         Rounding rounding, cases::Shown what = cases::Shown::Result) {
    if (value) {
        texts.push_back({name, cases::shownText(*value, what, rounding)});
    }
}

// In exact the terrain factor the run took from z0, in place of the field's.
void showTerrainFactor(CaseResult& result, const std::optional<double>& kr) {
    if (result.rounding != Rounding::Exact || !kr) {
        return;
    }
    for (NamedText& t : result.site) {
        if (t.name == "kr") {
            t.text = cases::shownText(*kr, cases::Shown::TerrainFactor, result.rounding);
        }
    }
}

} // namespace

cases::CaseInput caseInputOf(const CaseInputs& in, const std::string& cpi) {
    cases::CaseInput c;
    c.roof = in.roof;
    c.wind = in.wind;
    c.qb0 = in.qb0;
    c.kr = in.kr;
    c.z0 = in.z0;
    c.zmin = in.zmin;
    c.cdir = in.cdir;
    c.cseason = in.cseason;
    c.h = in.h;
    c.d = in.d;
    c.b = in.b;
    c.pitch = in.pitch;
    c.areaItem = in.areaItem;
    c.loadedArea = in.loadedArea;
    c.blockageItem = in.blockage;
    c.blockage = in.blockagePhi;
    if (in.eavesRow) {
        c.coefficients = cases::FlatRoofRow{*in.eavesRow};
    } else {
        c.coefficients = cases::TablesAtPitch{in.variant, in.variant};
    }
    c.cpi = cpi;
    c.spacingDE = in.spacingDE;
    c.spacingABC = in.spacingABC;
    c.spacingFJ = in.spacingFJ;
    c.rounding = in.rounding;
    return c;
}

namespace {

std::vector<std::string> rowTexts(const std::optional<cases::RowTexts>& row) {
    return row ? std::vector<std::string>(row->begin(), row->end()) : std::vector<std::string>{};
}

void addPeak(CaseResult& result, const std::optional<double>& z, const calc::PeakPressure& peak) {
    const Rounding rounding = result.rounding;
    add(result.peak, "z", z);
    add(result.peak, "cr", peak.cr, rounding);
    add(result.peak, "Iv", peak.Iv, rounding);
    add(result.peak, "qb", peak.qb, rounding);
    add(result.peak, "ce", peak.ce, rounding);
    add(result.peak, "qp", peak.qp, rounding);
}

void addBuildingResults(CaseResult& result, const cases::CaseResult& c) {
    const calc::BuildingResult& r = *c.building;
    add(result.site, "vb0", r.vb0, c.rounding, cases::Shown::Velocity);
    showTerrainFactor(result, r.kr);
    addPeak(result, r.pressures ? r.h : std::nullopt, r.peak);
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
    add(result.cpe, "h/d", r.hd, c.rounding);
    if (r.wallCoefficients) {
        for (std::size_t i = 0; i < calc::kWallCoefCount; ++i) {
            const double wall = i == 3   ? r.wallCoefficients->windward
                                : i == 4 ? r.wallCoefficients->leeward
                                         : c.wallCoefficient(i);
            result.cpe.push_back(
                {kZoneNames[i], cases::shownText(wall, cases::Shown::Result, c.rounding)});
        }
        for (std::size_t i = 0; i < c.scheme->roofZones; ++i) {
            result.cpe.push_back({kZoneNames[calc::kFirstRoofZone + i], c.roofRow[i + 1]});
        }
    }
}

void addCanopyResults(CaseResult& result, const cases::CaseResult& c) {
    const calc::CanopyResult& r = *c.canopy;
    add(result.force, "cf*qp", r.forcePressure, c.rounding);
    add(result.site, "vb0", r.vb0, c.rounding, cases::Shown::Velocity);
    showTerrainFactor(result, r.kr);
    addPeak(result, r.pressures ? r.h : std::nullopt, r.peak);
    if (r.plan) {
        add(result.extents, "b", r.plan->b);
        add(result.extents, "b/10", r.plan->bStrip);
        add(result.extents, "d", r.plan->d);
        add(result.extents, "d/10", r.plan->dStrip);
        if (c.scheme->id == schemes::SchemeId::DuopitchCanopy) {
            add(result.extents, "d/5", r.plan->ridgeStrip);
        }
    }
    add(result.cpe, "h/d", r.hd, c.rounding);
    if (!c.failure) {
        for (std::size_t i = 0; i < c.scheme->roofZones; ++i) {
            result.cpe.push_back({kZoneNames[i], c.roofRow[i + 1]});
        }
    }
}

// What the case's first run gives once for all its cpi: where the
// coefficients came from (the tables of F, G, H and of I, J joined by " + "
// when they differ) and everything before the pressures.
void addCaseResults(const cases::CaseInput& run, CaseResult& result, const cases::CaseResult& c) {
    for (const cases::CoefficientSource& source : c.sources) {
        if (!result.table.empty()) {
            result.table += " + ";
        }
        result.table += source.table;
    }
    if (!c.sources.empty()) {
        const cases::CoefficientSource& source = c.sources.front();
        result.eavesRow = source.rowLabel;
        result.lower = rowTexts(source.lower);
        result.upper = rowTexts(source.upper);
    }
    if (!c.roofRow[0].empty()) {
        result.cpe.push_back({"alpha", c.roofRow[0]});
    }
    if (c.missingRoofRow) {
        return;
    }
    if (c.building) {
        const std::optional<double> item = schemes::itemLoadedArea(run.areaItem);
        result.cpe.push_back({"area", numberText(item ? *item : parseNumber(run.loadedArea))});
        addBuildingResults(result, c);
    }
    if (c.canopy) {
        const std::optional<double> item = schemes::itemBlockage(run.blockageItem);
        const bool field = run.blockageItem == schemes::kBlockageFieldItem;
        result.cpe.push_back({"blockage", field ? numberText(parseNumber(run.blockage))
                                                : (item ? numberText(*item) : std::string("max"))});
        add(result.force, "cf", c.cf, c.rounding);
        addCanopyResults(result, c);
    }
}

// The scheme and the site, as `in` gives them (the town and the terrain
// named).
CaseResult resultFrame(const CaseInputs& in, const Scheme& scheme, int wind) {
    CaseResult result;
    result.scheme = &scheme;
    result.roof = in.roof;
    result.wind = wind;
    result.rounding = in.rounding;
    result.site = {{"qb0", in.qb0},         {"terrain", in.terrain}, {"z0", in.z0},
                   {"kr", in.kr},           {"zmin", in.zmin},       {"cdir", in.cdir},
                   {"cseason", in.cseason}, {"town", in.town}};
    return result;
}

// The pressures and line loads of one cpi's run; false when the run
// stopped, its message then the result's failure.
bool addCpiResults(CaseResult& result, const cases::CaseResult& c, const std::string& cpi) {
    if (c.failure) {
        result.failure = c.failure->message;
        return false;
    }
    CpiResult& out = result.cpis.emplace_back();
    out.cpi = cpi;
    const std::vector<double> w = c.pressures();
    for (std::size_t i = 0; i < w.size(); ++i) {
        out.w.push_back({kZoneNames[i], cases::shownText(w[i], cases::Shown::Result, c.rounding)});
    }
    for (std::size_t i = 0; i < c.lineLoads.size(); ++i) {
        out.loads.push_back({kZoneNames[c.scheme->frameRows[i].row - frame::kFirstZoneRow],
                             cases::shownText(c.lineLoads[i], cases::Shown::Result, c.rounding)});
    }
    if (c.loadsFailure) {
        result.failure = c.loadsFailure->message;
        return false;
    }
    return true;
}

} // namespace

CaseResult runCase(const CaseInputs& in, CoefficientTables& tables) {
    const Scheme& scheme = schemes::schemeOf(caseScheme(in));
    CaseResult result = resultFrame(in, scheme, in.wind);
    const bool building = scheme.kind == schemes::SchemeKind::Building;
    // A canopy has one run and no cpi.
    const std::vector<std::string> cpis = building ? in.cpis : std::vector<std::string>{""};
    for (std::size_t k = 0; k < cpis.size(); ++k) {
        const cases::CaseInput run = caseInputOf(in, cpis[k]);
        const cases::CaseResult c = cases::runCase(run, tables);
        if (k == 0) {
            addCaseResults(run, result, c);
        }
        if (!addCpiResults(result, c, cpis[k])) {
            return result;
        }
    }
    return result;
}

CaseResult loadCaseResult(const CaseInputs& in, const cases::LoadCase& c) {
    CaseResult result = resultFrame(in, *c.result.scheme, c.wind);
    addCaseResults(c.input, result, c.result);
    addCpiResults(result, c.result, c.cpi);
    return result;
}

} // namespace zarvo::cli
