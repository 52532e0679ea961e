#include "report/report_content.h"

#include "core/number_text.h"
#include "core/numbers.h"
#include "report/content_sections.h"

#include <algorithm>

namespace zarvo::report {

namespace {

// The decimals of the exact mode's note.
constexpr int kExactDecimals = 4;

thread_local Rounding documentRounding = Rounding::Steps;

} // namespace

NumberMode::NumberMode(Rounding rounding) : previous_(documentRounding) {
    documentRounding = rounding;
}

NumberMode::~NumberMode() {
    documentRounding = previous_;
}

std::string num(double value) {
    return numberText(documentRounding == Rounding::Exact ? roundTo(value, kExactDecimals) : value);
}

std::string signedNum(double value) {
    std::string text = numberText(value);
    if (value > 0) {
        text.insert(text.begin(), '+');
    }
    return text;
}

const schemes::Scheme& firstScheme(const cases::LoadCaseSet& set) {
    return *set.cases.front().result.scheme;
}

std::vector<CaseGroup> caseGroups(const cases::LoadCaseSet& set) {
    std::vector<CaseGroup> groups;
    const bool canopy = firstScheme(set).kind == schemes::SchemeKind::Canopy;
    for (const cases::LoadCase& c : set.cases) {
        if (canopy) {
            groups.push_back({c.name, {&c}});
            continue;
        }
        const std::string title = "Вятър θ = " + std::to_string(c.wind) + "°";
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const CaseGroup& g) { return g.title == title; });
        if (group == groups.end()) {
            groups.push_back({title, {&c}});
        } else {
            group->cases.push_back(&c);
        }
    }
    return groups;
}

Document reportDocument(const ReportInput& in, cases::TableSource& tables) {
    const NumberMode mode(in.set.rounding);
    Document document;
    document.title = "Ветрови въздействия по БДС EN 1991-1-4";
    document.object = in.object;
    document.author = in.author;
    document.checker = in.checker;
    document.date = in.date;
    document.program = in.program;

    std::vector<Block>& blocks = document.blocks;
    addInputData(in, blocks);
    addAssumptions(in, blocks);
    addPeakPressure(in, blocks);
    int section = 4;
    const bool canopy = firstScheme(in.set).kind == schemes::SchemeKind::Canopy;
    blocks.emplace_back(SectionTitle{canopy ? "4. Зони, коефициенти и налягания по редове на "
                                              "таблицата"
                                            : "4. Зони, коефициенти и налягания по посоки на "
                                              "вятъра"});
    const std::vector<CaseGroup> groups = caseGroups(in.set);
    for (std::size_t g = 0; g < groups.size(); ++g) {
        addCaseGroup(in, groups[g], std::to_string(section) + "." + std::to_string(g + 1), tables,
                     blocks);
    }
    addLoadCases(in, std::to_string(++section), blocks);
    addLineLoads(in, std::to_string(++section), blocks);
    addEnvelope(in, std::to_string(++section), blocks);
    if (in.windProfile) {
        addWindProfile(in, std::to_string(++section), blocks);
    }
    return document;
}

} // namespace zarvo::report
