// The report's later sections: e and the zone extents with the scheme's
// drawings, the net pressures of every internal pressure case, the line
// loads on the frame and the wind profile.
#include "app/main_calculation.h"
#include "app/report_content.h"
#include "app/site_inputs.h"
#include "core/number_text.h"
#include "sitewind/wind_profile.h"

#include <algorithm>
#include <span>
#include <string>

namespace zarvo::report {

namespace {

constexpr std::size_t kWallZones = 5;

// The coefficient of a zone of the frame table (row 1 is zone A): a
// building's walls A to E, then its roof from F; a canopy's roof from A.
std::string zoneCoefficient(const MainWindowModel& run, std::size_t row) {
    const schemes::Scheme& scheme = schemeOfRun(run);
    std::size_t zone = row - 1;
    if (scheme.kind == schemes::SchemeKind::Building) {
        if (zone < kWallZones) {
            return run.wallCoefficients.cell(zone, 0);
        }
        zone -= kWallZones;
    }
    return zone < scheme.roofZones ? run.roofCoefficientRow.cell(zone + 1, 0) : "—";
}

// A canopy's net pressures hold for every internal pressure case: its
// tables show the first case alone.
std::span<const MainWindowModel* const> casesShown(std::span<const MainWindowModel* const> cases,
                                                   bool building) {
    return building ? cases : cases.first(1);
}

std::string peakPressure(const MainWindowModel& run) {
    return run.resultsGrid.cell(kPeakPressureColumn, kResultsRow);
}

} // namespace

void addZones(const MainWindowModel& run, std::vector<Block>& blocks) {
    const schemes::Scheme& scheme = schemeOfRun(run);
    const bool building = scheme.kind == schemes::SchemeKind::Building;
    blocks.emplace_back(SectionTitle{"4. Зони и размерите им (7.2, 7.3)"});
    if (building) {
        blocks.emplace_back(TextLine{"e = min(b; 2h) = " + run.eField.text() + " m"});
    }
    Table extents{{{"Размер", "Стойност, m"}}};
    // Member pointers have no order: a short list, searched.
    std::vector<MainField> listed;
    const auto list = [&](std::span<const SizeField> fields) {
        for (const SizeField& f : fields) {
            const TextField& field = run.*f.field;
            if (field.visible() && !field.text().empty() &&
                std::find(listed.begin(), listed.end(), f.field) == listed.end()) {
                listed.push_back(f.field);
                extents.rows.push_back(
                    {std::string(drawings::dimensionLabel(f.size)), field.text()});
            }
        }
    };
    const SchemePage& page = schemePage(scheme.id);
    list(page.planSizes);
    list(page.roofSizes);
    if (building) {
        const WallPage& walls = wallPage(scheme.direction);
        const std::pair<MainField, const char*> wallExtents[] = {{walls.extentA, "стена, зона A"},
                                                                 {walls.extentB, "стена, зона B"},
                                                                 {walls.extentC, "стена, зона C"}};
        for (const auto& [member, label] : wallExtents) {
            const TextField& field = run.*member;
            if (field.visible() && !field.text().empty()) {
                extents.rows.push_back({label, field.text()});
            }
        }
    }
    blocks.emplace_back(std::move(extents));

    // A canopy's net pressures hold for every internal pressure case.
    const std::string pressures = building ? "Наляганията в kN/m² са за " + caseTitle(run) + "."
                                           : "Нетните налягания w = cp,net · qp в kN/m².";
    blocks.emplace_back(Drawing{run.roofPages.activePage(),
                                "Покрив: " + std::string(scheme.caption) + ". " + pressures,
                                shownPageValues(run, run.roofPages.activePage())});
    if (building) {
        blocks.emplace_back(Drawing{run.facadePages.activePage(), "Стени. " + pressures,
                                    shownPageValues(run, run.facadePages.activePage())});
    }
}

void addNetPressures(std::span<const MainWindowModel* const> cases, std::vector<Block>& blocks) {
    const MainWindowModel& first = *cases.front();
    const schemes::Scheme& scheme = schemeOfRun(first);
    const bool building = scheme.kind == schemes::SchemeKind::Building;
    blocks.emplace_back(SectionTitle{"5. Нетни налягания по зони"});
    blocks.emplace_back(TextLine{
        building ? "w = (cpe − cpi) · qp, qp = " + peakPressure(first) + " kN/m² (5.2, 5.3)"
                 : "w = cp,net · qp, qp = " + peakPressure(first) +
                       " kN/m² (7.3, таблици 7.6 и 7.7); cpi не се прилага при навес."});
    Table table{{{"Зона", building ? "cpe" : "cp,net"}}};
    for (const MainWindowModel* run : casesShown(cases, building)) {
        table.rows[0].push_back(building ? "w, kN/m² (" + caseTitle(*run) + ")" : "w, kN/m²");
    }
    for (const schemes::FrameRow& row : scheme.frameRows) {
        std::vector<std::string> cells{first.frameTable.cell(0, row.row),
                                       zoneCoefficient(first, row.row)};
        for (const MainWindowModel* run : casesShown(cases, building)) {
            cells.push_back(run->frameTable.cell(1, row.row));
        }
        table.rows.push_back(std::move(cells));
    }
    blocks.emplace_back(std::move(table));
    if (!building && !first.forcePressureField.text().empty()) {
        blocks.emplace_back(TextLine{"Обща сила върху навеса (7.3, таблици 7.6 и 7.7):"});
        blocks.emplace_back(Formula{
            "(5.3)", "cf · qp", first.forceCoefficientField.text() + " · " + peakPressure(first),
            first.forcePressureField.text() + " kN/m²"});
    }
}

void addFrameLoads(std::span<const MainWindowModel* const> cases, std::vector<Block>& blocks) {
    const MainWindowModel& first = *cases.front();
    const schemes::Scheme& scheme = schemeOfRun(first);
    const bool building = scheme.kind == schemes::SchemeKind::Building;
    blocks.emplace_back(SectionTitle{"6. Линейни товари върху рамката"});
    blocks.emplace_back(TextLine{"q = w · a; разстояния: колони A, B, C — " +
                                 first.spacingABC.text() + " m, колони D, E — " +
                                 first.spacingDE.text() + " m, покривни елементи — " +
                                 first.spacingFJ.text() + " m."});
    for (const MainWindowModel* run : casesShown(cases, building)) {
        if (building) {
            blocks.emplace_back(TextLine{caseTitle(*run) + ":"});
        }
        Table table{{{"Зона", "w, kN/m²", "a, m", "q, kN/m"}}};
        for (const schemes::FrameRow& row : scheme.frameRows) {
            table.rows.push_back(
                {run->frameTable.cell(0, row.row), run->frameTable.cell(1, row.row),
                 run->frameTable.cell(2, row.row), run->frameTable.cell(3, row.row)});
        }
        blocks.emplace_back(std::move(table));
    }
}

void addWindProfile(const MainWindowModel& run, std::vector<Block>& blocks) {
    constexpr int kStep = 5;
    constexpr int kTop = 150;
    std::vector<calc::WholeInput> heights;
    for (int z = kTop; z >= 0; z -= kStep) {
        heights.emplace_back(z);
    }
    const sitewind::Profile profile = sitewind::windProfile(readSite(run), heights);
    if (profile.failure) {
        profile.failure->raise();
    }
    blocks.emplace_back(SectionTitle{"7. Ветрови профил по височина (раздел 4)"});
    blocks.emplace_back(
        TextLine{"Множителите са закръглени до 3 знака, както в прозореца "
                 "„Ветрови профил по височина“; под zmin стойностите са при zmin."});
    Table table{{{"z, m", "cr", "Iv", "qb, kN/m²", "ce", "qp, kN/m²"}}};
    ProfileChart chart;
    for (std::size_t i = 0; i < heights.size(); ++i) {
        const sitewind::ProfileRow& row = (*profile.rows)[i];
        table.rows.push_back({std::to_string(heights[i].value()), numberText(row.cr),
                              numberText(row.Iv), numberText(row.qb), numberText(row.ce),
                              numberText(row.qp)});
        chart.points.emplace_back(row.qp, row.z);
    }
    blocks.emplace_back(std::move(table));
    blocks.emplace_back(std::move(chart));
}

} // namespace zarvo::report
