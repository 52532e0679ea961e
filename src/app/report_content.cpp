// The report's heading and its first sections: the input data, the peak
// velocity pressure with its expressions, and the pressure coefficients.
#include "app/report_content.h"

#include "app/about_window_model.h"
#include "app/main_calculation.h"
#include "app/main_window_model.h"
#include "calc/peak_pressure.h"
#include "core/number_text.h"
#include "core/numbers.h"
#include "schemes/scheme_catalogue.h"
#include "schemes/table_choice.h"

#include <ctime>
#include <string>
#include <string_view>
#include <utility>

namespace zarvo::report {

namespace {

// What the window shows before any town is picked.
constexpr std::string_view kNoTown = ".......";

std::string today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    char text[16];
    std::strftime(text, sizeof text, "%d.%m.%Y", &local);
    return text;
}

std::string result(const MainWindowModel& run, std::size_t column) {
    return run.resultsGrid.cell(column, kResultsRow);
}

// The copy of the window's own internal pressure: the drawings show it.
const MainWindowModel& ownCase(const MainWindowModel& window,
                               std::span<const MainWindowModel* const> cases) {
    const double own = parseNumber(window.cpiField.text());
    for (const MainWindowModel* run : cases) {
        if (parseNumber(run->cpiField.text()) == own) {
            return *run;
        }
    }
    return *cases.front();
}

// The label of the table row whose coefficients the used row holds (a
// picked flat-roof row); empty when none has them.
std::string tableRowLabel(const MainWindowModel& run, std::size_t zones) {
    const Grid& table = run.roofCoefficientTable;
    for (std::size_t r = table.fixedRows(); r < table.rows(); ++r) {
        bool same = !table.cell(0, r).empty();
        for (std::size_t k = 1; same && k <= zones; ++k) {
            same = table.cell(k + 1, r) == run.roofCoefficientRow.cell(k, 0);
        }
        if (same) {
            return table.cell(0, r);
        }
    }
    return {};
}

// The loaded area the coefficients are for, as the window chose it.
std::string loadedAreaText(const MainWindowModel& run) {
    switch (run.cpeChoice.index()) {
    case schemes::kCpe10Item:
        return "cpe,10 (A ≥ 10 m²)";
    case schemes::kCpe1Item:
        return "cpe,1 (A ≤ 1 m²)";
    default:
        return "A = " + run.loadedAreaField.text() + " m²";
    }
}

// The blockage under a canopy, as the window chose it.
std::string blockageText(const MainWindowModel& run) {
    const int item = run.blockageChoice.index();
    const std::vector<std::string>& items = run.blockageChoice.items();
    if (item < 0 || static_cast<std::size_t>(item) >= items.size()) {
        return {};
    }
    if (item == schemes::kBlockageFieldItem) {
        return "φ = " + run.blockageField.text();
    }
    return items[static_cast<std::size_t>(item)];
}

} // namespace

const schemes::Scheme& schemeOfRun(const MainWindowModel& run) {
    const schemes::Scheme* scheme = schemes::schemeWithIndex(run.schemeIndex);
    // The copies calculated, so their index names a scheme.
    return scheme != nullptr ? *scheme : schemes::schemeOf(schemes::SchemeId::Duopitch0);
}

std::string caseTitle(const MainWindowModel& run) {
    const std::string& cpi = run.cpiField.text();
    return "cpi = " + (cpi.starts_with('-') ? cpi : "+" + cpi);
}

Document reportDocument(const MainWindowModel& window,
                        std::span<const MainWindowModel* const> cases) {
    Document document;
    document.title = "Ветрови въздействия по БДС EN 1991-1-4";
    document.object = window.reportObjectField.text();
    document.author = window.reportAuthorField.text();
    document.date = today();
    document.program = "Zarvo " + std::string(AboutWindowModel::kVersion);

    const MainWindowModel& first = *cases.front();
    addInputData(window, first, document.blocks);
    addPeakPressure(first, document.blocks);
    addPressureCoefficients(first, document.blocks);
    addZones(ownCase(window, cases), document.blocks);
    addNetPressures(cases, document.blocks);
    addFrameLoads(cases, document.blocks);
    if (window.reportProfileChoice.checked()) {
        addWindProfile(first, document.blocks);
    }
    return document;
}

void addInputData(const MainWindowModel& window, const MainWindowModel& run,
                  std::vector<Block>& blocks) {
    const schemes::Scheme& scheme = schemeOfRun(run);
    blocks.emplace_back(SectionTitle{"1. Изходни данни"});
    const std::string& town = window.townLabel.text();
    Table site{{{"Площадка", "Стойност", "Мярка"},
                {"Населено място", town == kNoTown || town.empty() ? "не е избрано" : town, ""},
                {"Базова скорост vb,0", run.vb0Field.text(), "m/s"},
                {"Базово налягане qb,0", run.qb0Field.text(), "kN/m²"},
                {"Коефициент на посоката cdir", run.cdirField.text(), ""},
                {"Сезонен коефициент cseason", run.cseasonField.text(), ""},
                {"Категория на терена", run.terrainCategoryChoice.text(), ""},
                {"Параметър на грапавост z0", run.z0Field.text(), "m"},
                {"Минимална височина zmin", run.zminField.text(), "m"},
                {"Коефициент на терена kr", run.krField.text(), ""}}};
    blocks.emplace_back(std::move(site));

    Table building{{{"Сграда", "Стойност", "Мярка"},
                    {"Височина h", run.hField.text(), "m"},
                    {"Къса страна d", run.dField.text(), "m"},
                    {"Дълга страна b", run.bField.text(), "m"},
                    {"Наклон на покрива α", run.roofPitch.text(), "°"},
                    {"Покрив и посока на вятъра", std::string(scheme.caption), ""}}};
    if (scheme.minMaxEnabled()) {
        const int item = run.coefficientSetChoice.index();
        building.rows.push_back(
            {"Вариант на коефициентите",
             item >= 0 ? run.coefficientSetChoice.items()[static_cast<std::size_t>(item)] : "",
             ""});
    }
    if (scheme.kind == schemes::SchemeKind::Building) {
        building.rows.push_back({"Натоварена площ", loadedAreaText(run), ""});
    }
    if (scheme.blockageEnabled()) {
        building.rows.push_back({"Блокаж под навеса φ", blockageText(run), ""});
    }
    blocks.emplace_back(std::move(building));
}

void addPeakPressure(const MainWindowModel& run, std::vector<Block>& blocks) {
    blocks.emplace_back(
        SectionTitle{"2. Върхово скоростно налягане при ze = h (EN 1991-1-4, раздел 4)"});
    blocks.emplace_back(TextLine{
        "Национален избор: cdir = " + run.cdirField.text() +
        ", cseason = " + run.cseasonField.text() +
        ", co = 1 (без орография), kI = 1, ρ = 1.25 kg/m³. Всеки множител се закръглява до "
        "2 знака след десетичната точка, преди да влезе в следващия."});

    const double vb0 = parseNumber(run.vb0Field.text());
    const double cdir = parseNumber(run.cdirField.text());
    const double cseason = parseNumber(run.cseasonField.text());
    const double zmin = parseNumber(run.zminField.text());
    const double h = parseNumber(run.hField.text());
    const std::string vb = numberText(calc::basicVelocity(vb0, cdir, cseason));
    const std::string z = numberText(calc::profileHeight(h, zmin));
    const std::string& z0 = run.z0Field.text();
    const std::string cr = result(run, kRoughnessColumn);
    const std::string Iv = result(run, kTurbulenceColumn);
    const std::string qb = result(run, kBasicPressureColumn);
    const std::string ce = result(run, kExposureColumn);

    blocks.emplace_back(Formula{"(4.10), НП", "vb,0 = √(qb,0 / (ρ/2))",
                                "vb,0 = √(" + run.qb0Field.text() + " · 1000 / 0.625)",
                                run.vb0Field.text() + " m/s"});
    blocks.emplace_back(Formula{"(4.1)", "vb = cdir · cseason · vb,0",
                                "vb = " + run.cdirField.text() + " · " + run.cseasonField.text() +
                                    " · " + run.vb0Field.text(),
                                vb + " m/s"});
    blocks.emplace_back(Formula{"4.3.2, 7.2.2", "z = max(ze; zmin), ze = h",
                                "z = max(" + run.hField.text() + "; " + run.zminField.text() + ")",
                                z + " m"});
    blocks.emplace_back(Formula{"(4.4)", "cr = kr · ln(z / z0)",
                                "cr = " + run.krField.text() + " · ln(" + z + " / " + z0 + ")",
                                cr});
    blocks.emplace_back(Formula{"(4.7)", "Iv = kI / (co · ln(z / z0))",
                                "Iv = 1 / (1 · ln(" + z + " / " + z0 + "))", Iv});
    blocks.emplace_back(
        Formula{"(4.10)", "qb = ρ/2 · vb²", "qb = 0.625 · " + vb + "² / 1000", qb + " kN/m²"});
    blocks.emplace_back(Formula{"(4.3), (4.8)", "ce = co² · cr² · (1 + 7 · Iv)",
                                "ce = 1 · " + cr + "² · (1 + 7 · " + Iv + ")", ce});
    blocks.emplace_back(Formula{"(4.8)", "qp = ce · qb", "qp = " + ce + " · " + qb,
                                result(run, kPeakPressureColumn) + " kN/m²"});
}

void addPressureCoefficients(const MainWindowModel& run, std::vector<Block>& blocks) {
    const schemes::Scheme& scheme = schemeOfRun(run);
    blocks.emplace_back(SectionTitle{"3. Коефициенти на външно налягане"});
    if (scheme.kind == schemes::SchemeKind::Building) {
        blocks.emplace_back(TextLine{"Стени (7.2.2, таблица 7.1): h/d = " + run.hdField.text() +
                                     "; D и E са интерполирани по h/d."});
        Table walls{{{"Зона", "A", "B", "C", "D", "E"}, {"cpe"}}};
        for (std::size_t c = 0; c < run.wallCoefficients.cols(); ++c) {
            walls.rows[1].push_back(run.wallCoefficients.cell(c, 0));
        }
        blocks.emplace_back(std::move(walls));
    }

    const char firstZone = scheme.kind == schemes::SchemeKind::Building ? 'F' : 'A';
    const std::string what = scheme.kind == schemes::SchemeKind::Building ? "cpe" : "cp,net";
    // The table the window holds: a shipped workbook, or the one made for
    // the loaded area or the blockage, each titled in its first cell.
    const std::string& title = run.roofCoefficientTable.cell(0, 0);
    blocks.emplace_back(TextLine{
        "Покрив: таблица „" + (title.empty() ? std::string(scheme.coefficientFile) : title) +
        "“, " + std::string(scheme.caption) + ", α = " + run.roofPitch.text() + "°."});

    Table roof{{{"Ред", "α"}}};
    for (std::size_t k = 0; k < scheme.roofZones; ++k) {
        roof.rows[0].push_back(what + " " + std::string(1, static_cast<char>(firstZone + k)));
    }
    const auto addRow = [&](const std::string& title, const Grid& grid) {
        std::vector<std::string> row{title};
        for (std::size_t k = 0; k <= scheme.roofZones; ++k) {
            row.push_back(grid.cell(k, 0));
        }
        roof.rows.push_back(std::move(row));
    };
    const bool interpolated =
        !run.lowerBoundRow.cell(0, 0).empty() && !run.upperBoundRow.cell(0, 0).empty();
    if (interpolated) {
        addRow("долна граница α1", run.lowerBoundRow);
        addRow("горна граница α2", run.upperBoundRow);
    }
    addRow("използван", run.roofCoefficientRow);
    blocks.emplace_back(std::move(roof));
    if (interpolated) {
        blocks.emplace_back(
            TextLine{std::string("Линейна интерполация по наклона: c = c1 + (c2 − c1) · (α − α1) / "
                                 "(α2 − α1), α1 = ")
                         .append(run.lowerBoundRow.cell(0, 0))
                         .append("°, α2 = ")
                         .append(run.upperBoundRow.cell(0, 0))
                         .append("°, α = ")
                         .append(run.roofPitch.text())
                         .append("°:")});
        for (std::size_t k = 1; k <= scheme.roofZones; ++k) {
            const std::string zone(1, static_cast<char>(firstZone + k - 1));
            std::string formula = what;
            formula.append(" ").append(zone).append(" = c1 + (c2 − c1) · (α − α1) / (α2 − α1)");
            std::string substituted = run.lowerBoundRow.cell(k, 0);
            substituted.append(" + (")
                .append(run.upperBoundRow.cell(k, 0))
                .append(" − ")
                .append(run.lowerBoundRow.cell(k, 0))
                .append(") · (")
                .append(run.roofPitch.text())
                .append(" − ")
                .append(run.lowerBoundRow.cell(0, 0))
                .append(") / (")
                .append(run.upperBoundRow.cell(0, 0))
                .append(" − ")
                .append(run.lowerBoundRow.cell(0, 0))
                .append(")");
            blocks.emplace_back(Formula{"7.2", std::move(formula), std::move(substituted),
                                        run.roofCoefficientRow.cell(k, 0)});
        }
    } else if (const std::string row = tableRowLabel(run, scheme.roofZones); !row.empty()) {
        blocks.emplace_back(TextLine{"Използван е редът „" + row + "“ на таблицата."});
    } else {
        blocks.emplace_back(TextLine{"Редът е въведен, без интерполация."});
    }
}

} // namespace zarvo::report
