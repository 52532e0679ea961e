#include "cli/task_commands.h"

#include "cli/batch_run.h"
#include "cli/case_command_line.h"
#include "cli/case_output.h"
#include "cli/case_run.h"
#include "cli/cases_command.h"
#include "cli/options.h"
#include "cli/site_commands.h"
#include "cli/table_output.h"
#include "cli/task_arguments.h"
#include "cli/task_help.h"

#include <algorithm>
#include <array>
#include <functional>

namespace zarvo::cli {

namespace {

int runCalc(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const CaseCommandLine line = parseCaseCommandLine(args, caseOptionNames(), true, "calc");
    if (printHelpOrVersion(line.arguments, kCalcHelp, out)) {
        return 0;
    }
    const CaseInputs& in = line.inputs;
    caseScheme(in);
    DataSource source = dataSource(line.data ? &*line.data : nullptr);
    CoefficientTables tables(std::move(source.settings), source.shipped);
    const CaseResult result = runCase(in, tables);
    switch (line.format) {
    case OutputFormat::Text:
        writeCaseText(out, result);
        break;
    case OutputFormat::Json:
        writeCaseJson(out, result);
        break;
    case OutputFormat::Csv:
        writeCsvRecord(out, resultColumns());
        for (const std::vector<std::string>& row : resultRows(result)) {
            writeCsvRecord(out, row);
        }
        break;
    }
    if (result.failure) {
        err << "zarvo-cli calc: " << *result.failure << '\n';
        return 1;
    }
    return 0;
}

using Command = std::function<int(const std::vector<std::string>&, std::ostream&, std::ostream&)>;

struct NamedCommand {
    std::string_view name;
    Command run;
};

const std::array<NamedCommand, 6>& commands() {
    static const std::array<NamedCommand, 6> table{{
        {"calc", runCalc},
        {"cases", runLoadCases},
        {"batch", runBatch},
        {"profile", runProfile},
        {"towns", runTowns},
        {"terrains", runTerrains},
    }};
    return table;
}

} // namespace

bool isTaskCommand(const std::string& firstArgument) {
    return std::any_of(commands().begin(), commands().end(),
                       [&](const NamedCommand& c) { return c.name == firstArgument; });
}

int runTaskCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const auto command =
        std::find_if(commands().begin(), commands().end(),
                     [&](const NamedCommand& c) { return !args.empty() && c.name == args[0]; });
    if (command == commands().end()) {
        err << "zarvo-cli: no such command (see --help)\n";
        return 2;
    }
    try {
        const int status = command->run({args.begin() + 1, args.end()}, out, err);
        out.flush();
        if (!out) {
            err << "zarvo-cli " << command->name << ": the output could not be written\n";
            return 1;
        }
        return status;
    } catch (const UsageError& e) {
        err << "zarvo-cli " << command->name << ": " << e.what() << '\n';
        return 2;
    }
}

} // namespace zarvo::cli
