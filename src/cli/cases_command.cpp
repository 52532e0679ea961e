#include "cli/cases_command.h"

#include "cases/load_cases.h"
#include "cli/case_command_line.h"
#include "cli/case_run.h"
#include "cli/cases_output.h"
#include "cli/coefficient_tables.h"
#include "cli/task_help.h"

#include <algorithm>

namespace zarvo::cli {

namespace {

// --correlation takes no value; --eaves also an eaves type alone.
std::vector<std::string> setArguments(const std::vector<std::string>& args, bool& correlation) {
    std::vector<std::string> kept;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--correlation") {
            correlation = true;
        } else if (arg == "--eaves" && i + 1 < args.size()) {
            kept.push_back(arg);
            kept.push_back(loadCaseEavesRow(args[++i]));
        } else if (arg.starts_with("--eaves=")) {
            kept.push_back("--eaves=" + loadCaseEavesRow(arg.substr(8)));
        } else {
            kept.push_back(arg);
        }
    }
    return kept;
}

} // namespace

cases::LoadCaseSet runLoadCaseSet(const CaseInputs& in, bool correlation,
                                  CoefficientTables& tables) {
    caseScheme(in);
    cases::CaseInput building = caseInputOf(in, {});
    building.correlation = correlation;
    return cases::loadCases(building, tables);
}

const std::vector<std::string_view>& loadCaseOptionNames() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> kept;
        for (const std::string_view name : caseOptionNames()) {
            if (name != "wind" && name != "variant" && name != "cpi") {
                kept.push_back(name);
            }
        }
        return kept;
    }();
    return names;
}

// An eaves type without zone I's sign stands for its pair.
std::string loadCaseEavesRow(const std::string& value) {
    return value.find('/') == std::string::npos ? value + "/+0.2" : value;
}

int runLoadCases(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    bool correlation = false;
    const CaseCommandLine line =
        parseCaseCommandLine(setArguments(args, correlation), loadCaseOptionNames(), true, "cases");
    if (printHelpOrVersion(line.arguments, kCasesHelp, out)) {
        return 0;
    }
    const CaseInputs& in = line.inputs;
    DataSource source = dataSource(line.data ? &*line.data : nullptr);
    CoefficientTables tables(std::move(source.settings), source.shipped);
    const cases::LoadCaseSet set = runLoadCaseSet(in, correlation, tables);
    if (set.failure) {
        err << "zarvo-cli cases: " << set.failure->message << '\n';
        return 1;
    }
    switch (line.format) {
    case OutputFormat::Text:
        writeCasesText(out, set);
        break;
    case OutputFormat::Json:
        writeCasesJson(out, set);
        break;
    case OutputFormat::Csv:
        writeCasesCsv(out, set);
        break;
    }
    return 0;
}

} // namespace zarvo::cli
