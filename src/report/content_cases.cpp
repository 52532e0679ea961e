// The report's load cases: the list of cases, the pressures of every zone in
// each, the line loads on one frame by member group, the envelope per zone,
// and the wind profile when it is asked for.
#include "cases/case_service.h"
#include "frame/frame_loads.h"
#include "report/content_sections.h"
#include "sitewind/wind_profile.h"

#include <algorithm>

namespace zarvo::report {

namespace {

bool isCanopy(const ReportInput& in) {
    return firstScheme(in.set).kind == schemes::SchemeKind::Canopy;
}

std::string caseNumber(std::size_t index) {
    return std::to_string(index + 1);
}

// The zones the cases have, in order.
std::vector<char> zonesOf(const cases::LoadCaseSet& set) {
    std::vector<char> zones;
    for (const cases::LoadCase& c : set.cases) {
        for (const cases::ZoneValue& z : c.zones) {
            if (std::find(zones.begin(), zones.end(), z.zone) == zones.end()) {
                zones.push_back(z.zone);
            }
        }
    }
    std::sort(zones.begin(), zones.end());
    return zones;
}

const cases::ZoneValue* zoneOf(const cases::LoadCase& c, char zone) {
    const auto it = std::find_if(c.zones.begin(), c.zones.end(),
                                 [&](const cases::ZoneValue& z) { return z.zone == zone; });
    return it == c.zones.end() ? nullptr : &*it;
}

std::string spacingText(const cases::CaseInput& b, schemes::Spacing spacing) {
    switch (spacing) {
    case schemes::Spacing::ColumnsDE:
        return b.spacingDE;
    case schemes::Spacing::ColumnsABC:
        return b.spacingABC;
    case schemes::Spacing::RoofMembers:
        return b.spacingFJ;
    }
    return {};
}

} // namespace

void addLoadCases(const ReportInput& in, const std::string& number, std::vector<Block>& blocks) {
    const bool canopy = isCanopy(in);
    blocks.emplace_back(SectionTitle{number + ". Товарни случаи"});
    blocks.emplace_back(TextLine{
        canopy ? "Редовете „макс“ (натиск надолу) и „мин“ (смукване нагоре) на cp,net (7.3); "
                 "w = cp,net · qp."
               : "Двете посоки на вятъра (плосък и двускатен покрив: θ = 0° и 90°; едноскатен: "
                 "θ = 0°, 180° и 90°), минималните и максималните стойности на таблиците и "
                 "съчетанията им (табл. 7.3a и 7.4a, бележка 1), всеки с cpi = +0.2 и -0.3; w = "
                 "(cpe − cpi) · qp (5.2, 5.3). Случаи с еднакви коефициенти във всички зони са "
                 "дадени веднъж."});
    Table list{{{"№", "Случай"}}};
    for (std::size_t i = 0; i < in.set.cases.size(); ++i) {
        list.rows.push_back({caseNumber(i), in.set.cases[i].name});
    }
    blocks.emplace_back(std::move(list));

    const std::vector<char> zones = zonesOf(in.set);
    blocks.emplace_back(TextLine{"Нетно налягане w по зони, kN/m²:"});
    Table pressures{{{"№"}}};
    for (const char zone : zones) {
        pressures.rows[0].push_back(std::string(1, zone));
    }
    if (canopy) {
        pressures.rows[0].push_back("cf");
        pressures.rows[0].push_back("cf · qp");
        pressures.rows[0].push_back("Fw, kN");
    }
    for (std::size_t i = 0; i < in.set.cases.size(); ++i) {
        const cases::LoadCase& c = in.set.cases[i];
        std::vector<std::string> row{caseNumber(i)};
        for (const char zone : zones) {
            const cases::ZoneValue* z = zoneOf(c, zone);
            row.push_back(z != nullptr ? num(z->w) : "");
        }
        if (canopy) {
            row.push_back(c.cf ? num(*c.cf) : "");
            row.push_back(c.cfqp ? num(*c.cfqp) : "");
            row.push_back(c.result.overallForce ? num(*c.result.overallForce) : "");
        }
        pressures.rows.push_back(std::move(row));
    }
    blocks.emplace_back(std::move(pressures));
    if (!in.set.correlation.empty()) {
        blocks.emplace_back(TextLine{"С липса на корелация: D и E са с f · cpe (раздел 4)."});
    }
}

void addLineLoads(const ReportInput& in, const std::string& number, std::vector<Block>& blocks) {
    const schemes::Scheme& scheme = firstScheme(in.set);
    blocks.emplace_back(SectionTitle{number + ". Линейни товари върху една рамка"});
    const cases::CaseInput& b = in.building;
    if (scheme.kind == schemes::SchemeKind::Building) {
        blocks.emplace_back(TextLine{
            "q = w · a, където a е разстоянието между елементите на всяка група: колони на стени "
            "A, B, C — a = " +
            b.spacingABC + " m; колони на стени D, E — a = " + b.spacingDE +
            " m; покривни елементи F–J — a = " + b.spacingFJ +
            " m. Товарите на различните групи не са товари на един и същ елемент."});
    } else {
        blocks.emplace_back(TextLine{"q = w · a, a = " + b.spacingABC +
                                     " m (разстояние между елементите на навеса)."});
    }
    Table loads{{{"№"}, {"a, m"}}};
    for (const schemes::FrameRow& row : scheme.frameRows) {
        const char zone = static_cast<char>('A' + row.row - frame::kFirstZoneRow);
        loads.rows[0].push_back(std::string(1, zone));
        loads.rows[1].push_back(spacingText(b, row.spacing));
    }
    for (std::size_t i = 0; i < in.set.cases.size(); ++i) {
        const cases::LoadCase& c = in.set.cases[i];
        std::vector<std::string> row{caseNumber(i)};
        for (const schemes::FrameRow& frameRow : scheme.frameRows) {
            const char zone = static_cast<char>('A' + frameRow.row - frame::kFirstZoneRow);
            const cases::ZoneValue* z = zoneOf(c, zone);
            row.push_back(z != nullptr && z->load ? num(*z->load) : "");
        }
        loads.rows.push_back(std::move(row));
    }
    blocks.emplace_back(TextLine{"q, kN/m:"});
    blocks.emplace_back(std::move(loads));
}

void addEnvelope(const ReportInput& in, const std::string& number, std::vector<Block>& blocks) {
    blocks.emplace_back(SectionTitle{number + ". Обвивна по зони (за обшивка и закрепване)"});
    blocks.emplace_back(TextLine{
        "Най-голямото и най-малкото w на всяка зона от всички случаи, с първия случай, който го "
        "дава (№ от списъка на случаите), в kN/m²" +
        std::string(in.set.correlation.empty() ? "." : "; без липсата на корелация (7.2.2(3)).")});
    const auto numberOf = [&](const std::string& name) {
        for (std::size_t i = 0; i < in.set.cases.size(); ++i) {
            if (in.set.cases[i].name == name) {
                return caseNumber(i);
            }
        }
        return name; // a case given under an earlier case's name
    };
    Table envelope{{{"Зона", "max w", "случай №", "min w", "случай №"}}};
    for (const cases::EnvelopeRow& row : in.set.envelope) {
        envelope.rows.push_back({std::string(1, row.zone), num(row.max), numberOf(row.maxCase),
                                 num(row.min), numberOf(row.minCase)});
    }
    blocks.emplace_back(std::move(envelope));
}

void addWindProfile(const ReportInput& in, const std::string& number, std::vector<Block>& blocks) {
    constexpr int kStep = 5;
    constexpr int kTop = 150;
    std::vector<calc::WholeInput> heights;
    for (int z = kTop; z >= 0; z -= kStep) {
        heights.emplace_back(z);
    }
    const sitewind::Profile profile = sitewind::windProfile(cases::siteOf(in.building), heights);
    if (profile.failure) {
        profile.failure->raise();
    }
    blocks.emplace_back(SectionTitle{number + ". Ветрови профил по височина (раздел 4)"});
    blocks.emplace_back(TextLine{
        std::string(in.set.rounding == Rounding::Exact
                        ? "Без междинно закръгляване, показани с 4 знака"
                        : "Множителите са закръглени до 3 знака, както в прозореца „Ветрови профил "
                          "по височина“") +
        "; под zmin стойностите са при z = trunc(zmin)."});
    Table table{{{"z, m", "cr", "Iv", "qb, kN/m²", "ce", "qp, kN/m²"}}};
    ProfileChart chart;
    for (std::size_t i = 0; i < heights.size(); ++i) {
        const sitewind::ProfileRow& row = (*profile.rows)[i];
        table.rows.push_back({std::to_string(heights[i].value()), num(row.cr), num(row.Iv),
                              num(row.qb), num(row.ce), num(row.qp)});
        chart.points.emplace_back(row.qp, row.z);
    }
    blocks.emplace_back(std::move(table));
    blocks.emplace_back(std::move(chart));
}

} // namespace zarvo::report
