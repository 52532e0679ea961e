// The report's first sections: the input data, the assumptions with the
// clauses of EN 1991-1-4 that make them, and the peak velocity pressure.
#include "calc/peak_pressure.h"
#include "cases/case_service.h"
#include "report/content_sections.h"
#include "schemes/table_choice.h"

#include <algorithm>

namespace zarvo::report {

namespace {

// Below this height cs·cd = 1 without further proof (6.2(1)).
constexpr double kStructuralFactorHeight = 15;

bool isCanopy(const ReportInput& in) {
    return firstScheme(in.set).kind == schemes::SchemeKind::Canopy;
}

const cases::CaseResult& firstResult(const ReportInput& in) {
    return in.set.cases.front().result;
}

// The results of the peak velocity pressure chain of a building or a
// canopy: both take it at ze = h.
struct Chain {
    double vb0;
    double h;
    const calc::PeakPressure* peak;
    std::optional<double> kr; // the terrain factor the run took
};

Chain chainOf(const cases::CaseResult& r) {
    if (r.building) {
        return {*r.building->vb0, *r.building->h, &r.building->peak, r.building->kr};
    }
    return {*r.canopy->vb0, *r.canopy->h, &r.canopy->peak, r.canopy->kr};
}

// kr as the run took it: the field's, or in the exact mode the one from z0.
std::string krText(const ReportInput& in, const Chain& chain) {
    return in.set.rounding == Rounding::Exact && chain.kr ? num(*chain.kr) : in.building.kr;
}

std::string loadedAreaText(const cases::CaseInput& b) {
    switch (b.areaItem) {
    case schemes::kCpe10Item:
        return "cpe,10 (A ≥ 10 m²)";
    case schemes::kCpe1Item:
        return "cpe,1 (A ≤ 1 m²)";
    default:
        return "A = " + b.loadedArea + " m²";
    }
}

std::string blockageText(const cases::CaseInput& b) {
    switch (b.blockageItem) {
    case schemes::kNoBlockageItem:
        return "φ = 0";
    case schemes::kFullBlockageItem:
        return "φ = 1";
    case schemes::kBlockageFieldItem:
        return "φ = " + b.blockage;
    default:
        return "φ max (без зададен блокаж: φ = 0 и φ = 1)";
    }
}

std::string roofForm(const schemes::Scheme& scheme) {
    if (scheme.roofName == "flat") {
        return "плосък покрив";
    }
    if (scheme.roofName == "duopitch") {
        return "двускатен покрив";
    }
    if (scheme.roofName == "monopitch") {
        return "едноскатен покрив";
    }
    return scheme.roofName == "duopitch-canopy" ? "двускатен навес" : "едноскатен навес";
}

} // namespace

void addInputData(const ReportInput& in, std::vector<Block>& blocks) {
    const cases::CaseInput& b = in.building;
    const schemes::Scheme& scheme = firstScheme(in.set);
    const Chain chain = chainOf(firstResult(in));
    blocks.emplace_back(SectionTitle{"1. Изходни данни"});
    Table site{{{"Площадка", "Стойност", "Мярка"},
                {"Населено място", in.town.empty() ? "не е избрано" : in.town, ""},
                {"Базово налягане qb,0", b.qb0, "kN/m²"},
                {"Базова скорост vb,0 = 40 · √qb,0", num(chain.vb0), "m/s"},
                {"Коефициент на посоката cdir", b.cdir, ""},
                {"Сезонен коефициент cseason", b.cseason, ""},
                {"Категория на терена", in.terrainCategory, ""},
                {"Параметър на грапавост z0", b.z0, "m"},
                {"Минимална височина zmin", b.zmin, "m"},
                {"Коефициент на терена kr", krText(in, chain), ""}}};
    blocks.emplace_back(std::move(site));

    Table building{{{isCanopy(in) ? "Навес" : "Сграда", "Стойност", "Мярка"},
                    {"Форма", roofForm(scheme), ""},
                    {"Височина h", b.h, "m"},
                    {"Къса страна на плана", b.d, "m"},
                    {"Дълга страна на плана", b.b, "m"}}};
    // A flat roof has no pitch: its table is for −5° ≤ α ≤ +5°.
    if (scheme.roofName != "flat") {
        building.rows.push_back({"Наклон на покрива α", b.pitch, "°"});
    } else if (!in.eavesRow.empty()) {
        building.rows.push_back({"Стреха (табл. 7.2)", in.eavesRow, ""});
    }
    if (isCanopy(in)) {
        building.rows.push_back({"Блокаж под навеса", blockageText(b), ""});
    } else {
        building.rows.push_back({"Натоварена площ", loadedAreaText(b), ""});
        building.rows.push_back({"Липса на корелация, 7.2.2(3)",
                                 b.correlation ? "прилага се към случаите" : "не се прилага", ""});
    }
    blocks.emplace_back(std::move(building));
    blocks.emplace_back(TextLine{
        "Във всяка посока на вятъра страната по посоката му е d, а напречната е b (фиг. 7.5); "
        "раздел 4 дава стойностите им за всяка посока."});
}

void addAssumptions(const ReportInput& in, std::vector<Block>& blocks) {
    const cases::CaseInput& b = in.building;
    const Chain chain = chainOf(firstResult(in));
    blocks.emplace_back(SectionTitle{"2. Допускания"});
    std::vector<std::string> lines;
    std::string structural = "cs · cd = 1 (6.2(1)).";
    if (chain.h >= kStructuralFactorHeight) {
        structural.append(" При h = ")
            .append(num(chain.h))
            .append(" m ≥ 15 m стойността е допускане на проектанта и трябва да се обоснове по "
                    "раздел 6 / приложение C.");
    }
    lines.push_back(structural);
    if (!isCanopy(in)) {
        std::string height = "ze = h за стените и покрива (7.2.2(1)).";
        const double h = chain.h;
        const bool tall = std::any_of(in.set.cases.begin(), in.set.cases.end(), [&](const auto& c) {
            return c.result.building && c.result.building->sides && h > c.result.building->sides->b;
        });
        if (tall) {
            height.append(" Където h > b, ивиците по фигура 7.4 не се прилагат: ze = h по цялата "
                          "височина е в полза на сигурността.");
        }
        lines.push_back(height);
    } else {
        lines.push_back("ze = h (7.3, фигури 7.16 и 7.17).");
    }
    lines.push_back("co(z) = 1: без орография (4.3.3).");
    lines.push_back("cprob = 1 (4.2, бележка 4).");
    lines.push_back("kI = 1 (4.4(1)).");
    lines.push_back("ρ = 1.25 kg/m³ (4.5(1)).");
    lines.push_back("z0,II = 0.05 m; kr = 0.19 · (z0 / z0,II)^0.07 (4.3.2, израз (4.5)).");
    lines.push_back("vm(z) = cr(z) · co(z) · vb (4.3.1).");
    if (!isCanopy(in)) {
        lines.push_back("cpi = +0.2 и cpi = -0.3 (7.2.9(6), бележка 2): всеки случай се дава и "
                        "с двете.");
    } else {
        lines.push_back("При навес няма вътрешно налягане: cp,net включва двете страни (7.3(3)).");
    }
    if (in.town.empty()) {
        lines.push_back("qb,0 = " + b.qb0 + " kN/m² е въведено от проектанта.");
    } else {
        lines.push_back("qb,0 = " + b.qb0 + " kN/m² е от реда „" + in.town +
                        "“ на таблицата на националното приложение.");
    }
    lines.push_back("vb,0 = 40 · √qb,0 (от qb,0 = ρ/2 · vb,0², ρ = 1.25 kg/m³).");
    if (in.set.rounding == Rounding::Exact) {
        lines.push_back("Закръгляване: без междинно закръгляване — нищо не се закръглява, преди да "
                        "се използва (kr = 0.19 · (z0 / 0.05)^0.07 от z0); записката показва "
                        "стойностите с 4 знака след десетичната точка.");
    } else {
        lines.push_back("Закръгляване: всеки множител на qp (vb,0, qb, cr, Iv, ce, qp), "
                        "коефициентите и наляганията се закръгляват до 2 знака след десетичната "
                        "точка, половинките към четна цифра, преди да влязат в следващата стъпка.");
    }
    for (std::string& line : lines) {
        blocks.emplace_back(TextLine{std::move(line)});
    }
}

void addPeakPressure(const ReportInput& in, std::vector<Block>& blocks) {
    const cases::CaseInput& b = in.building;
    const Chain chain = chainOf(firstResult(in));
    const calc::PeakPressure& p = *chain.peak;
    const calc::SiteFactors factors = calc::readFactors(cases::siteOf(b));
    const std::string vb = num(calc::basicVelocity(chain.vb0, factors.cdir, factors.cseason));
    const std::string z = num(calc::profileHeight(chain.h, factors.zmin));
    blocks.emplace_back(SectionTitle{"3. Върхово скоростно налягане при ze = h (раздел 4)"});
    blocks.emplace_back(TextLine{"ze = h във всяка посока на вятъра: qp е едно за всички случаи."});
    blocks.emplace_back(Formula{"(4.10), НП", "vb,0 = 40 · √qb,0", "vb,0 = 40 · √" + b.qb0,
                                num(chain.vb0) + " m/s"});
    blocks.emplace_back(Formula{"(4.1)", "vb = cdir · cseason · vb,0",
                                "vb = " + b.cdir + " · " + b.cseason + " · " + num(chain.vb0),
                                vb + " m/s"});
    blocks.emplace_back(Formula{"4.3.2, 7.2.2", "z = max(ze; zmin), ze = h",
                                "z = max(" + num(chain.h) + "; " + b.zmin + ")", z + " m"});
    blocks.emplace_back(Formula{"(4.4)", "cr = kr · ln(z / z0)",
                                "cr = " + krText(in, chain) + " · ln(" + z + " / " + b.z0 + ")",
                                num(*p.cr)});
    blocks.emplace_back(Formula{"(4.7)", "Iv = kI / (co · ln(z / z0))",
                                "Iv = 1 / (1 · ln(" + z + " / " + b.z0 + "))", num(*p.Iv)});
    blocks.emplace_back(Formula{"(4.10)", "qb = ρ/2 · vb²", "qb = 0.625 · " + vb + "² / 1000",
                                num(*p.qb) + " kN/m²"});
    blocks.emplace_back(Formula{"(4.3), (4.8)", "ce = co² · cr² · (1 + 7 · Iv)",
                                "ce = 1 · " + num(*p.cr) + "² · (1 + 7 · " + num(*p.Iv) + ")",
                                num(*p.ce)});
    blocks.emplace_back(Formula{"(4.8)", "qp = ce · qb", "qp = " + num(*p.ce) + " · " + num(*p.qb),
                                num(*p.qp) + " kN/m²"});
}

} // namespace zarvo::report
