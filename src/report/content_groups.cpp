// The report's detailed sections: for each wind direction of a building (or
// each row of a canopy) the sides as they act, e and the zone extents, the
// wall coefficients from h/d, the roof table's rows with the pitch
// interpolation, the loaded area's and the blockage's blends written out.
#include "calc/wall_zones.h"
#include "cases/case_service.h"
#include "cases/coefficient_tables.h"
#include "cases/page_values.h"
#include "core/numbers.h"
#include "report/content_sections.h"
#include "schemes/table_choice.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace zarvo::report {

namespace {

using calc::kWallTablePoints;
using calc::WallTablePoint;

char firstRoofZone(const schemes::Scheme& scheme) {
    return scheme.kind == schemes::SchemeKind::Building ? 'F' : 'A';
}

std::string zoneName(const schemes::Scheme& scheme, std::size_t k) {
    return std::string(1, static_cast<char>(firstRoofZone(scheme) + k));
}

std::string coefficientName(const schemes::Scheme& scheme) {
    return scheme.kind == schemes::SchemeKind::Building ? "cpe" : "cp,net";
}

// A number as a term of an expression: in brackets when negative.
std::string term(const std::string& value) {
    return value.starts_with('-') ? "(" + value + ")" : value;
}

// "c1 + (c2 − c1) · (x − x1) / (x2 − x1)" with its numbers.
std::string linearText(const std::string& c1, const std::string& c2, const std::string& x,
                       const std::string& x1, const std::string& x2) {
    std::string text = c1;
    text.append(" + (")
        .append(c2)
        .append(" − ")
        .append(term(c1))
        .append(") · (")
        .append(x)
        .append(" − ")
        .append(x1)
        .append(") / (")
        .append(x2)
        .append(" − ")
        .append(x1)
        .append(")");
    return text;
}

// The input a case of the set was run with, for running its blends' ends:
// the building at the case's direction and cpi, with its single table.
cases::CaseInput caseInput(const ReportInput& in, const cases::LoadCase& c) {
    cases::CaseInput input = in.building;
    input.wind = c.wind;
    input.cpi = c.cpi;
    if (std::holds_alternative<cases::FlatRoofRow>(in.building.coefficients)) {
        return input;
    }
    // "Min" is the variant choice's item 0, "Max" item 1.
    const int item = c.variant == "max" || c.variant == "max/max" ? 1 : 0;
    input.coefficients = cases::TablesAtPitch{item, item};
    if (c.result.scheme->kind == schemes::SchemeKind::Canopy && c.variant == "max") {
        input.blockageItem = 0; // the downward row holds for every blockage
    }
    return input;
}

// The case run again with one of its choices changed: a blend's end.
cases::CaseResult runWithItem(const cases::CaseInput& input, int cases::CaseInput::*item, int value,
                              cases::TableSource& tables) {
    cases::CaseInput changed = input;
    changed.*item = value;
    return cases::runCase(changed, tables);
}

void addSides(const cases::CaseResult& r, std::vector<Block>& blocks) {
    if (r.building && r.building->sides) {
        const calc::PlanSides& s = *r.building->sides;
        blocks.emplace_back(TextLine{"d = " + num(s.d) +
                                     " m, по посока на вятъра; b = " + num(s.b) +
                                     " m, напречно; h = " + num(*r.building->h) + " m."});
    } else if (r.canopy && r.canopy->plan) {
        const calc::CanopyPlan& p = *r.canopy->plan;
        blocks.emplace_back(TextLine{"d = " + num(p.d) + " m, по посока на вятъра; b = " +
                                     num(p.b) + " m, напречно; h = " + num(*r.canopy->h) + " m."});
    }
}

void addExtents(const cases::CaseResult& r, std::vector<Block>& blocks) {
    const schemes::Scheme& scheme = *r.scheme;
    Table extents{{{"Размер", "Стойност", "Мярка"}}};
    if (r.building && r.building->e) {
        const calc::BuildingResult& b = *r.building;
        const calc::DistanceE& e = *b.e;
        blocks.emplace_back(Formula{"7.2.2, фиг. 7.5", "e = min(b; 2h)",
                                    "e = min(" + num(b.sides->b) + "; 2 · " + num(*b.h) + ")",
                                    num(e.e) + " m"});
        extents.rows.push_back({"e/4", num(e.quarter), "m"});
        extents.rows.push_back({"e/10", num(e.tenth), "m"});
        // The zones that end at e/2: a flat roof's H, the 90° schemes' H and I.
        if (scheme.roofName == "flat" || scheme.windAngle == 90) {
            extents.rows.push_back({"e/2", num(e.half), "m"});
        }
        if (b.middleZoneWidth) {
            extents.rows.push_back({"b − e/2", num(*b.middleZoneWidth), "m"});
        }
        if (b.walls) {
            extents.rows.push_back({"Стена, зона A", num(b.walls->a), "m"});
            if (b.walls->b) {
                extents.rows.push_back({"Стена, зона B", num(*b.walls->b), "m"});
            }
            if (b.walls->c) {
                extents.rows.push_back({"Стена, зона C", num(*b.walls->c), "m"});
            }
        }
    } else if (r.canopy && r.canopy->plan) {
        const calc::CanopyPlan& p = *r.canopy->plan;
        extents.rows.push_back({"b/10", num(p.bStrip), "m"});
        extents.rows.push_back({"d/10", num(p.dStrip), "m"});
        if (scheme.roofZones > 3) {
            extents.rows.push_back({"d/5", num(p.ridgeStrip), "m"});
        }
    }
    if (extents.rows.size() > 1) {
        blocks.emplace_back(std::move(extents));
    }
}

// cpe of D and E from h/d between the two points of Table 7.1 it lies in.
void addWallInterpolation(const cases::CaseResult& r, const cases::CaseResult& cpe10,
                          std::vector<Block>& blocks) {
    const calc::BuildingResult& b = *r.building;
    const double ratio = *b.h / b.sides->d;
    blocks.emplace_back(TextLine{"Стени (7.2.2, табл. 7.1): h/d = " + num(*b.h) + " / " +
                                 num(b.sides->d) + " = " + num(roundTo(ratio, 3)) + "."});
    const calc::WallCoefficients& w10 = *cpe10.building->wallCoefficients;
    const auto upper = std::find_if(kWallTablePoints.begin(), kWallTablePoints.end(),
                                    [&](const WallTablePoint& p) { return ratio < p.ratio; });
    if (upper == kWallTablePoints.begin() || upper == kWallTablePoints.end()) {
        const WallTablePoint& p =
            upper == kWallTablePoints.end() ? kWallTablePoints.back() : kWallTablePoints.front();
        blocks.emplace_back(TextLine{std::string(ratio < 1 ? "h/d ≤ 0.25" : "h/d ≥ 5") +
                                     ": cpe,10 D = " + signedNum(p.windward) +
                                     ", cpe,10 E = " + num(p.leeward) + "."});
    } else {
        const WallTablePoint& lower = *(upper - 1);
        const std::string r0 = num(roundTo(ratio, 3));
        blocks.emplace_back(Formula{"табл. 7.1",
                                    "cpe,10 D = c1 + (c2 − c1) · (h/d − r1) / (r2 − r1)",
                                    linearText(num(lower.windward), num(upper->windward), r0,
                                               num(lower.ratio), num(upper->ratio)),
                                    signedNum(w10.windward)});
        blocks.emplace_back(Formula{"табл. 7.1",
                                    "cpe,10 E = c1 + (c2 − c1) · (h/d − r1) / (r2 − r1)",
                                    linearText(num(lower.leeward), num(upper->leeward), r0,
                                               num(lower.ratio), num(upper->ratio)),
                                    num(w10.leeward)});
    }
}

// The loaded area's blend of the walls A to D between cpe,1 and cpe,10.
void addWallBlend(const cases::CaseInput& b, const cases::CaseResult& r,
                  const cases::CaseResult& cpe10, const cases::CaseResult& cpe1,
                  std::vector<Block>& blocks) {
    const double area = cases::loadedAreaOf(b).value();
    blocks.emplace_back(TextLine{"Натоварена площ A = " + b.loadedArea +
                                 " m² (7.2.1, фиг. 7.2): cpe = cpe,1 − (cpe,1 − "
                                 "cpe,10) · log10 A, log10 A = " +
                                 num(roundTo(std::log10(static_cast<Ext>(area)), 4)) + "."});
    Table blend{{{"Стена", "cpe,10", "cpe,1", "cpe (A)"}}};
    for (std::size_t i = 0; i < 3; ++i) {
        blend.rows.push_back({std::string(1, static_cast<char>('A' + i)), cpe10.wallRow[i],
                              cpe1.wallRow[i], r.wallRow[i]});
    }
    blend.rows.push_back({"D", signedNum(cpe10.building->wallCoefficients->windward),
                          signedNum(cpe1.building->wallCoefficients->windward),
                          signedNum(r.building->wallCoefficients->windward)});
    blocks.emplace_back(std::move(blend));
}

void addWallCoefficients(const ReportInput& in, const cases::LoadCase& c,
                         cases::TableSource& tables, std::vector<Block>& blocks) {
    const cases::CaseResult& r = c.result;
    if (!r.building || !r.building->wallCoefficients) {
        return;
    }
    const cases::CaseInput input = caseInput(in, c);
    const bool blended = in.building.areaItem == schemes::kLoadedAreaItem;
    const auto atArea = [&](int item) {
        return runWithItem(input, &cases::CaseInput::areaItem, item, tables);
    };
    const cases::CaseResult cpe10 =
        in.building.areaItem == schemes::kCpe10Item ? r : atArea(schemes::kCpe10Item);
    addWallInterpolation(r, cpe10, blocks);
    if (blended) {
        addWallBlend(in.building, r, cpe10, atArea(schemes::kCpe1Item), blocks);
    } else if (in.building.areaItem == schemes::kCpe1Item) {
        blocks.emplace_back(TextLine{"cpe,1 (A ≤ 1 m²): D = +1 за всяко h/d (табл. 7.1)."});
    }
    const calc::WallCoefficients& w = *r.building->wallCoefficients;
    Table walls{
        {{"Стена", "A", "B", "C", "D", "E"},
         {"cpe", r.wallRow[0], r.wallRow[1], r.wallRow[2], signedNum(w.windward), num(w.leeward)}}};
    blocks.emplace_back(std::move(walls));
    for (const cases::CorrelationNote& note : in.set.correlation) {
        if (note.wind == c.wind) {
            blocks.emplace_back(TextLine{
                "Липса на корелация (7.2.2(3)): h/d = " + num(roundTo(note.heightDepthRatio, 3)) +
                ", f = " + num(note.f) +
                " (0.85 при h/d ≤ 1, 1 при h/d ≥ 5, линейно между тях); в товарните случаи D и "
                "E са с f · cpe. Обвивната е без f."});
        }
    }
}

// The interpolation of one table's bound rows at the pitch.
void addPitchInterpolation(const schemes::Scheme& scheme, const cases::CoefficientSource& source,
                           const cases::RowTexts& row, const std::string& pitch,
                           std::vector<Block>& blocks) {
    const std::string what = coefficientName(scheme);
    Table table{{{"Ред", "α, °"}}};
    for (std::size_t k = 0; k < scheme.roofZones; ++k) {
        table.rows[0].push_back(what + " " + zoneName(scheme, k));
    }
    const auto addRow = [&](const std::string& title, const cases::RowTexts& cells) {
        std::vector<std::string> line{title};
        for (std::size_t k = 0; k <= scheme.roofZones; ++k) {
            line.push_back(cells[k]);
        }
        table.rows.push_back(std::move(line));
    };
    if (!source.lower || !source.upper) {
        addRow(source.rowLabel.empty() ? "използван" : source.rowLabel, row);
        blocks.emplace_back(std::move(table));
        return;
    }
    addRow("α1", *source.lower);
    addRow("α2", *source.upper);
    cases::RowTexts used = row;
    used[0] = pitch;
    addRow("α = " + pitch + "°", used);
    blocks.emplace_back(std::move(table));
    const cases::RowTexts& lo = *source.lower;
    const cases::RowTexts& up = *source.upper;
    if (lo[0] == up[0]) {
        blocks.emplace_back(TextLine{"α = α1: редът се взема без интерполация."});
        return;
    }
    for (std::size_t k = 1; k <= scheme.roofZones; ++k) {
        blocks.emplace_back(Formula{"7.2.3–7.2.5",
                                    what + " " + zoneName(scheme, k - 1) +
                                        " = c1 + (c2 − c1) · (α − α1) / (α2 − α1)",
                                    linearText(lo[k], up[k], pitch, lo[0], up[0]), row[k]});
    }
}

// A blend's bound rows at both ends and between them.
void addBlendTable(const schemes::Scheme& scheme, const std::string& title,
                   const std::vector<std::pair<std::string, const cases::CoefficientSource*>>& ends,
                   std::vector<Block>& blocks) {
    Table table{{{"Ред", "α, °"}}};
    for (std::size_t k = 0; k < scheme.roofZones; ++k) {
        table.rows[0].push_back(coefficientName(scheme) + " " + zoneName(scheme, k));
    }
    for (const bool lowerBound : {true, false}) {
        for (const auto& [name, source] : ends) {
            if (!source->lower) {
                continue;
            }
            const cases::RowTexts& cells = lowerBound ? *source->lower : *source->upper;
            std::vector<std::string> line{(lowerBound ? "α1, " : "α2, ") + name};
            for (std::size_t k = 0; k <= scheme.roofZones; ++k) {
                line.push_back(cells[k]);
            }
            table.rows.push_back(std::move(line));
        }
    }
    blocks.emplace_back(TextLine{title});
    blocks.emplace_back(std::move(table));
}

// A blend of two tables: the choice that names its ends, and the titles.
struct BlendEnds {
    int cases::CaseInput::*item;
    int first, second;
    std::string firstName, secondName, blendedName, title;
};

// The bound rows of both ends of a blend and of the blend itself.
void addBlend(const schemes::Scheme& scheme, const BlendEnds& ends, const cases::CaseInput& input,
              const cases::CoefficientSource& blended, cases::TableSource& tables,
              std::vector<Block>& blocks) {
    const cases::CaseResult first = runWithItem(input, ends.item, ends.first, tables);
    const cases::CaseResult second = runWithItem(input, ends.item, ends.second, tables);
    if (!first.sources.empty() && !second.sources.empty()) {
        addBlendTable(scheme, ends.title,
                      {{ends.firstName, &first.sources.front()},
                       {ends.secondName, &second.sources.front()},
                       {ends.blendedName, &blended}},
                      blocks);
    }
}

void addRoof(const ReportInput& in, const CaseGroup& group, cases::TableSource& tables,
             std::vector<Block>& blocks) {
    const schemes::Scheme& scheme = *group.cases.front()->result.scheme;
    const bool building = scheme.kind == schemes::SchemeKind::Building;
    blocks.emplace_back(
        TextLine{std::string(building ? "Покрив" : "Навес") + ": " + std::string(scheme.caption) +
                 ", табл. " + std::string(scheme.enTable) +
                 (scheme.roofName == "flat" ? "." : ", α = " + in.building.pitch + "°.")});
    std::vector<std::string> shown;
    for (const cases::LoadCase* c : group.cases) {
        const cases::CaseResult& r = c->result;
        if (r.sources.size() != 1) {
            continue; // a mixed case takes its rows from two tables shown by the others
        }
        const cases::CoefficientSource& source = r.sources.front();
        const std::string key = source.table + "|" + source.rowLabel;
        if (std::find(shown.begin(), shown.end(), key) != shown.end()) {
            continue;
        }
        shown.push_back(key);
        blocks.emplace_back(
            TextLine{"Таблица „" + source.table + "“" +
                     (source.rowLabel.empty() ? "" : ", ред „" + source.rowLabel + "“") + ":"});
        const cases::CaseInput input = caseInput(in, *c);
        if (building && in.building.areaItem == schemes::kLoadedAreaItem && source.lower) {
            const std::string area = "A = " + in.building.loadedArea + " m²";
            addBlend(scheme,
                     {&cases::CaseInput::areaItem, schemes::kCpe10Item, schemes::kCpe1Item,
                      "cpe,10", "cpe,1", area,
                      "Натоварена площ " + area +
                          ": всяка клетка на граничните редове е cpe = cpe,1 − (cpe,1 − cpe,10) · "
                          "log10 A, закръглена до 2 знака."},
                     input, source, tables, blocks);
        }
        if (!building && in.building.blockageItem == schemes::kBlockageFieldItem &&
            c->variant == "min" && source.lower) {
            const std::string phi = "φ = " + in.building.blockage;
            addBlend(scheme,
                     {&cases::CaseInput::blockageItem, schemes::kNoBlockageItem,
                      schemes::kFullBlockageItem, "φ = 0", "φ = 1", phi,
                      "Блокаж " + phi +
                          " (7.3(3)): всяка клетка на граничните редове е c = c(φ=0) + φ · "
                          "(c(φ=1) − c(φ=0)), закръглена до 2 знака."},
                     input, source, tables, blocks);
        }
        addPitchInterpolation(scheme, source, r.roofRow, in.building.pitch, blocks);
    }
}

void addCanopyForce(const ReportInput& in, const cases::LoadCase& c, std::vector<Block>& blocks) {
    const cases::CaseResult& r = c.result;
    if (!r.cf || !r.overallForce || !r.canopy || !r.canopy->plan) {
        return;
    }
    const calc::CanopyPlan& p = *r.canopy->plan;
    blocks.emplace_back(TextLine{"Обща сила (7.3, табл. " + std::string(r.scheme->enTable) +
                                 ", израз (5.3)): cf = " + signedNum(*r.cf) + "."});
    blocks.emplace_back(
        Formula{"7.3", "Aref = b · d / cos α",
                "Aref = " + num(p.b) + " · " + num(p.d) + " / cos " + in.building.pitch + "°",
                num(roundTo(*r.referenceArea, 2)) + " m²"});
    blocks.emplace_back(Formula{"(5.3)", "Fw = cs · cd · cf · qp · Aref",
                                "Fw = 1 · " + signedNum(*r.cf) + " · " + num(*r.canopy->peak.qp) +
                                    " · " + num(roundTo(*r.referenceArea, 2)),
                                num(*r.overallForce) + " kN"});
}

// The scheme's drawings with the values of the group's first case, which
// the caption names with its cpi; the walls also with D's pressure and h.
void addDrawings(const ReportInput& in, const cases::LoadCase& c, std::vector<Block>& blocks) {
    const cases::CaseResult& r = c.result;
    drawings::PageValues values = cases::pageValues(r);
    const std::size_t index = static_cast<std::size_t>(&c - in.set.cases.data());
    const std::string which = "случай " + std::to_string(index + 1) + " (" + c.name + ")";
    if (r.canopy) {
        blocks.emplace_back(
            Drawing{std::string(r.scheme->roofPage),
                    "Навес: w = cp,net · qp и cf · qp в kN/m² за " + which + "; размери в m.",
                    std::move(values), ""});
        return;
    }
    if (r.building && r.building->pressures) {
        values[drawings::SpotKey::pressure('D')] = {
            num(r.building->pressures->w[static_cast<std::size_t>(calc::Zone::D)]),
            drawings::ValueKind::Pressure};
    }
    if (r.building && r.building->h) {
        values[drawings::SpotKey::distance(drawings::Dimension::Height)] = {
            num(*r.building->h), drawings::ValueKind::Distance};
    }
    blocks.emplace_back(Drawing{std::string(r.scheme->roofPage),
                                "Покрив: w в kN/m² за " + which + "; размери в m.", values, ""});
    blocks.emplace_back(Drawing{std::string(r.scheme->facadePage),
                                "Стени: w в kN/m² за " + which + "; размери в m.", values,
                                "Фасади, вятър " + std::to_string(c.wind) + "°"});
}

} // namespace

void addCaseGroup(const ReportInput& in, const CaseGroup& group, const std::string& number,
                  cases::TableSource& tables, std::vector<Block>& blocks) {
    const cases::LoadCase& first = *group.cases.front();
    const cases::CaseResult& r = first.result;
    blocks.emplace_back(
        SectionTitle{number + ". " + group.title + " — " + std::string(r.scheme->caption)});
    addSides(r, blocks);
    addExtents(r, blocks);
    addWallCoefficients(in, first, tables, blocks);
    addRoof(in, group, tables, blocks);
    if (first.cf) {
        addCanopyForce(in, first, blocks);
    }
    addDrawings(in, first, blocks);
}

} // namespace zarvo::report
