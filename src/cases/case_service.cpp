#include "cases/case_service.h"

#include "calc/wall_zones.h"
#include "cases/coefficient_tables.h"
#include "core/errors.h"
#include "core/number_text.h"
#include "core/numbers.h"
#include "frame/frame_loads.h"
#include "schemes/canopy_force.h"
#include "schemes/coefficient_rows.h"
#include "schemes/pitch_limits.h"
#include "schemes/roof_interpolation.h"
#include "schemes/table_choice.h"

#include <cmath>
#include <string>
#include <type_traits>

namespace zarvo::cases {

namespace {

using schemes::Scheme;

constexpr std::size_t kRowCells = schemes::kCoefficientCount + 1;
// The cells of I and J in the roof coefficient row.
constexpr std::size_t kFirstIJCell = 4;

template <class... Ts> struct Overloaded : Ts... { using Ts::operator()...; };
template <class... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;

RowTexts rowTexts(const TextGrid& row) {
    RowTexts texts;
    for (std::size_t k = 0; k < kRowCells; ++k) {
        texts[k] = row.cell(k, 0);
    }
    return texts;
}

// The automatic interpolation at the pitch over the table of one variant
// item, as "I.Автоматична интерполация" does it.
struct InterpolatedRow {
    RowTexts row;
    std::array<double, schemes::kCoefficientCount> numbers;
    CoefficientSource source;
};

InterpolatedRow interpolatedRow(const CaseInput& in, const Scheme& scheme, int item, double alpha,
                                TableSource& tables) {
    const MadeTable table = makeTable(in, interpolationTable(in, scheme, item), tables);
    schemes::BoundRow lower;
    schemes::BoundRow upper;
    TextGrid row(kRowCells, 1);
    const auto numbers =
        interpolateAt(&scheme, table.table(), alpha, lower, upper, row, in.rounding);
    return {rowTexts(row), numbers, {table.name, {}, rowTexts(lower.texts), rowTexts(upper.texts)}};
}

bool isFlatRoof(const Scheme& scheme) {
    return scheme.id == schemes::SchemeId::FlatRoof0 || scheme.id == schemes::SchemeId::FlatRoof90;
}

// The roof coefficient row, and for a canopy its cf, as the window holds
// them before "II.Изчисление".
void chooseCoefficients(const CaseInput& in, const Scheme& scheme, TableSource& tables,
                        CaseResult& r) {
    std::visit(
        Overloaded{
            [&](const TablesAtPitch& rows) {
                if (isFlatRoof(scheme)) {
                    return; // no row picked: the check stops the case
                }
                const double alpha = parseNumber(in.pitch);
                InterpolatedRow fgh = interpolatedRow(in, scheme, rows.itemFGH, alpha, tables);
                r.roofRow = fgh.row;
                for (std::size_t k = 1; k < kRowCells; ++k) {
                    r.roofNumbers[k] = fgh.numbers[k - 1];
                }
                r.sources.push_back(std::move(fgh.source));
                if (rows.itemIJ != rows.itemFGH && scheme.minMaxEnabled()) {
                    InterpolatedRow ij = interpolatedRow(in, scheme, rows.itemIJ, alpha, tables);
                    for (std::size_t k = kFirstIJCell; k < kRowCells; ++k) {
                        r.roofRow[k] = ij.row[k];
                        r.roofNumbers[k] = ij.numbers[k - 1];
                    }
                    r.sources.push_back(std::move(ij.source));
                }
                if (!scheme.forceFile.empty()) {
                    r.cf = schemes::interpolateForceCoefficient(
                        tables.coefficients(scheme.forceFile), alpha, blockageOf(in), in.rounding);
                }
            },
            [&](const FlatRoofRow& picked) {
                const MadeTable table =
                    makeTable(in, areaTable(in, scheme, scheme.coefficientFile), tables);
                TextGrid row(kRowCells, 1);
                schemes::copyCoefficients(table.table(), picked.row, row);
                r.roofRow = rowTexts(row);
                // A cell that is no number is read from its text by the run.
                for (std::size_t k = 1; k < kRowCells; ++k) {
                    const std::string& text =
                        table.table().text(schemes::kAngleColumn + k, picked.row);
                    if (calc::readInput(text).isNumber()) {
                        r.roofNumbers[k] =
                            table.table().number(schemes::kAngleColumn + k, picked.row);
                    }
                }
                r.sources.push_back({table.name, table.texts().cell(0, picked.row), {}, {}});
            },
            [&](const TypedRows& typed) {
                r.roofRow = typed.roof;
                r.roofNumbers = typed.roofNumbers;
            },
        },
        in.coefficients);
}

// The texts `r` holds must stay where they are while the run reads them.
void readRunInputs(const CaseInput& in, const Scheme& scheme, const CaseResult& r,
                   calc::RunInputs& run) {
    run.site = siteOf(in);
    run.h = calc::readInput(in.h);
    run.longSide = calc::readInput(in.b);
    run.shortSide = calc::readInput(in.d);
    for (std::size_t i = 0; i < scheme.roofZones; ++i) {
        const std::optional<double>& number = r.roofNumbers[i + 1];
        run.roof[i] = number ? calc::Input(*number) : calc::readInput(r.roofRow[i + 1]);
    }
}

void runBuildingCase(const CaseInput& in, const Scheme& scheme, CaseResult& r) {
    if (const auto* typed = std::get_if<TypedRows>(&in.coefficients)) {
        r.wallRow = typed->walls;
        r.wallNumbers = typed->wallNumbers;
    } else {
        // The wall row a selection writes for the loaded area.
        const WallRow walls = wallRowFor(loadedAreaOf(in).value(), in.rounding);
        r.wallRow = walls.texts;
        r.wallNumbers = walls.numbers;
    }
    calc::BuildingInputs run;
    readRunInputs(in, scheme, r, run);
    for (std::size_t i = 0; i < run.walls.size(); ++i) {
        const std::optional<double>& number = r.wallNumbers[i];
        run.walls[i] = number ? calc::Input(*number) : calc::readInput(r.wallRow[i]);
    }
    run.cpi = calc::readInput(in.cpi);
    run.loadedArea = loadedAreaOf(in);
    run.correlation = in.correlation;
    r.building = calc::runBuilding(scheme, run);
}

void runCanopyCase(const CaseInput& in, const Scheme& scheme, CaseResult& r) {
    calc::CanopyInputs run;
    readRunInputs(in, scheme, r, run);
    if (const auto* typed = std::get_if<TypedRows>(&in.coefficients)) {
        if (typed->cfNumber) {
            run.cf = calc::Input(*typed->cfNumber);
        } else if (!typed->cf.empty()) {
            run.cf = calc::readInput(typed->cf);
        }
    } else if (r.cf) {
        run.cf = calc::Input(*r.cf);
    }
    r.canopy = calc::runCanopy(scheme, run);
    if (!r.canopy->failure && run.cf) {
        r.cf = run.cf->value();
    }
    if (r.canopy->forcePressure && r.canopy->plan) {
        constexpr Ext kDegree = 3.14159265358979323846264338327950288L / 180;
        const Ext cosine = std::cos(kDegree * parseNumber(in.pitch));
        r.referenceArea = toDouble(Ext{r.canopy->plan->b} * r.canopy->plan->d / cosine);
        r.overallForce = roundTo(Ext{*r.canopy->forcePressure} * *r.referenceArea, 2);
    }
}

void addLineLoads(const CaseInput& in, const Scheme& scheme, CaseResult& r) {
    const std::vector<double> w = r.pressures();
    r.loadsFailure = calc::stopAtFailure([&] {
        const frame::Spacings spacings =
            frame::readSpacings(in.spacingDE, in.spacingABC, in.spacingFJ);
        std::array<calc::Input, frame::kZoneRowCount> pressures{};
        for (std::size_t i = 0; i < frame::kZoneRowCount; ++i) {
            pressures[i] = i < w.size() ? w[i] : 0.0;
        }
        const frame::LineLoads loads = frame::lineLoads(scheme.frameRows, pressures, spacings);
        r.lineLoads = loads.loads;
        if (loads.failure) {
            loads.failure->raise();
        }
    });
}

} // namespace

double CaseResult::roofCoefficient(std::size_t cell) const {
    return roofNumbers[cell] ? *roofNumbers[cell] : parseNumber(roofRow[cell]);
}

double CaseResult::wallCoefficient(std::size_t cell) const {
    return wallNumbers[cell] ? *wallNumbers[cell] : parseNumber(wallRow[cell]);
}

std::string shownText(double value, Shown what, Rounding rounding) {
    const int decimals = what == Shown::Velocity        ? kShownVelocityDecimals
                         : what == Shown::TerrainFactor ? kShownTerrainFactorDecimals
                                                        : kShownDecimals;
    return numberText(shownValue(value, decimals, rounding));
}

WallRow wallRowFor(double area, Rounding rounding) {
    WallRow row;
    row.texts = calc::defaultWallRow(area);
    if (rounding == Rounding::Exact) {
        const std::array<double, 3> sides = calc::sideWallCoefs(area, rounding);
        for (std::size_t c = 0; c < sides.size(); ++c) {
            row.numbers[c] = sides[c];
            row.texts[c] = shownText(sides[c], Shown::Result, rounding);
        }
    }
    return row;
}

std::vector<double> CaseResult::pressures() const {
    if (building && building->pressures) {
        const std::size_t zones = calc::kFirstRoofZone + scheme->roofZones;
        return {building->pressures->w.begin(), building->pressures->w.begin() + zones};
    }
    if (canopy && canopy->pressures) {
        return {canopy->pressures->begin(), canopy->pressures->begin() + scheme->roofZones};
    }
    return {};
}

calc::Site siteOf(const CaseInput& in) {
    calc::Site site;
    site.qb0 = calc::readInput(in.qb0);
    site.kr = calc::readInput(in.kr);
    site.cdir = calc::readInput(in.cdir);
    site.cseason = calc::readInput(in.cseason);
    site.z0 = calc::readInput(in.z0);
    site.zmin = calc::readInput(in.zmin);
    site.rounding = in.rounding;
    return site;
}

const schemes::Scheme* caseScheme(const CaseInput& in) {
    return schemes::schemeFor(in.roof, in.wind);
}

CaseResult runCase(const CaseInput& in, TableSource& tables) {
    CaseResult r;
    r.rounding = in.rounding;
    r.scheme = caseScheme(in);
    if (r.scheme == nullptr) {
        throw std::invalid_argument("no scheme for the roof " + in.roof + " at " +
                                    std::to_string(in.wind));
    }
    const Scheme& scheme = *r.scheme;
    r.failure = calc::stopAtFailure([&] { chooseCoefficients(in, scheme, tables, r); });
    if (r.failure) {
        return r;
    }
    if (r.roofRow[scheme.checkCell].empty()) {
        r.failure =
            calc::RunError{calc::RunError::Kind::Refused, std::string(scheme.missingRowMessage)};
        r.missingRoofRow = true;
        return r;
    }
    r.failure = calc::stopAtFailure([&] {
        if (scheme.kind == schemes::SchemeKind::Building) {
            runBuildingCase(in, scheme, r);
        } else {
            runCanopyCase(in, scheme, r);
        }
    });
    if (!r.failure) {
        r.failure = r.building ? r.building->failure : r.canopy->failure;
    }
    if (!r.failure) {
        addLineLoads(in, scheme, r);
    }
    return r;
}

} // namespace zarvo::cases
