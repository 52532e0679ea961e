#include "cli/batch_run.h"

#include "cli/batch_output.h"
#include "cli/case_output.h"
#include "cli/case_run.h"
#include "cli/cases_command.h"
#include "cli/coefficient_tables.h"
#include "cli/options.h"
#include "cli/table_output.h"
#include "cli/task_arguments.h"
#include "cli/task_help.h"
#include "core/errors.h"

#include <iostream>
#include <iterator>

namespace zarvo::cli {

namespace {

// The columns a load case adds before calc's: as 'zarvo-cli cases' names
// them.
const std::vector<std::string> kLoadCaseColumns{"case", "wind", "variant", "cpi"};

// --cases takes no value; after "--" it is a file's name.
std::vector<std::string> withoutCasesFlag(const std::vector<std::string>& args, bool& loadCases) {
    std::vector<std::string> kept;
    bool optionsEnded = false;
    for (const std::string& arg : args) {
        optionsEnded = optionsEnded || arg == "--";
        if (!optionsEnded && arg == "--cases") {
            loadCases = true;
        } else if (!optionsEnded && arg.starts_with("--cases=")) {
            throw UsageError("--cases takes no value (see --help)");
        } else {
            kept.push_back(arg);
        }
    }
    return kept;
}

} // namespace

BatchRows::BatchRows(std::vector<std::string> columns, BatchKind kind, CoefficientTables& tables,
                     Rounding rounding)
    : columns_(std::move(columns)), kind_(kind), tables_(tables), rounding_(rounding),
      defaults_(startupInputs()) {
    defaults_.rounding = rounding_;
}

std::vector<std::string> BatchRows::header() const {
    std::vector<std::string> header = columns_;
    if (kind_ == BatchKind::LoadCases) {
        header.insert(header.end(), kLoadCaseColumns.begin(), kLoadCaseColumns.end());
    }
    header.insert(header.end(), resultColumns().begin(), resultColumns().end());
    return header;
}

// Each result row with the load case's columns in front (with --cases).
std::vector<std::vector<std::string>> BatchRows::results(const BatchRow& row, bool& stopped) {
    const bool loadCases = kind_ == BatchKind::LoadCases;
    try {
        if (!row.shapeError.empty()) {
            throw UsageError(row.shapeError);
        }
        CaseInputs in = defaults_;
        for (std::size_t c = 0; c < columns_.size(); ++c) {
            const std::string& value = row.values[c];
            if (value.empty()) {
                continue;
            }
            const bool eaves = loadCases && columns_[c] == "eaves";
            applyCaseOption(in, columns_[c], eaves ? loadCaseEavesRow(value) : value);
        }
        if (!loadCases) {
            const CaseResult result = runCase(in, tables_);
            stopped = result.failure.has_value();
            return resultRows(result);
        }
        const cases::LoadCaseSet set = runLoadCaseSet(in, false, tables_);
        if (set.failure) {
            stopped = true;
            std::vector<std::string> failed(kLoadCaseColumns.size());
            const std::vector<std::string> error = errorRow(set.failure->message);
            failed.insert(failed.end(), error.begin(), error.end());
            return {failed};
        }
        std::vector<std::vector<std::string>> rows;
        for (const cases::LoadCase& c : set.cases) {
            std::vector<std::string> caseRow;
            caseRow.reserve(kLoadCaseColumns.size() + resultColumns().size());
            caseRow.insert(caseRow.end(), {c.name, std::to_string(c.wind), c.variant, c.cpi});
            // One cpi: one row.
            for (std::vector<std::string>& result : resultRows(loadCaseResult(in, c))) {
                caseRow.insert(caseRow.end(), std::make_move_iterator(result.begin()),
                               std::make_move_iterator(result.end()));
            }
            rows.push_back(std::move(caseRow));
        }
        return rows;
    } catch (const UsageError& e) {
        stopped = true;
        std::vector<std::string> refused(loadCases ? kLoadCaseColumns.size() : 0);
        const std::vector<std::string> error = errorRow(e.what());
        refused.insert(refused.end(), error.begin(), error.end());
        return {refused};
    }
}

bool BatchRows::write(const BatchRow& row, std::ostream& out) {
    bool stopped = false;
    for (std::vector<std::string>& result : results(row, stopped)) {
        record_.clear();
        for (std::size_t c = 0; c < columns_.size(); ++c) {
            record_.push_back(c < row.cells.size() ? row.cells[c] : std::string());
        }
        record_.insert(record_.end(), std::make_move_iterator(result.begin()),
                       std::make_move_iterator(result.end()));
        writeCsvRecord(out, record_);
    }
    return !stopped;
}

int runBatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::vector<std::string> given = args;
    const Rounding rounding = takeSwitch(given, "exact") ? Rounding::Exact : Rounding::Steps;
    bool loadCases = false;
    const TaskArguments parsed =
        parseTaskArguments(withoutCasesFlag(given, loadCases), {"o", "output", "data"});
    if (printHelpOrVersion(parsed, kBatchHelp, out)) {
        return 0;
    }
    if (parsed.words.size() != 1) {
        throw UsageError("FILE.csv: one file of cases, one a row, or - for standard input "
                         "(see --help)");
    }
    const std::string* data = nullptr;
    const std::string* output = nullptr;
    for (const auto& [name, value] : parsed.options) {
        (name == "data" ? data : output) = &value;
    }
    const BatchKind kind = loadCases ? BatchKind::LoadCases : BatchKind::Calculations;
    BatchInput input(parsed.words.front(), std::cin, kind);
    BatchRow row;
    if (!input.next(row)) {
        err << "zarvo-cli batch: " << kNoCasesMessage << '\n';
        return 1;
    }
    DataSource source = dataSource(data);
    CoefficientTables tables(std::move(source.settings), source.shipped);
    BatchRows rows(input.columns(), kind, tables, rounding);

    std::size_t failures = 0;
    try {
        BatchOutput written(output, out);
        // A row read from a pipe that has nothing more yet: what the rows
        // before it gave is passed on meanwhile.
        input.onWait([&written] { written.flush(); });
        std::ostream& stream = written.stream();
        writeCsvRecord(stream, rows.header());
        do {
            failures += rows.write(row, stream) ? 0 : 1;
            written.check();
            if (!stream) {
                return 1; // standard output: the command's caller says so
            }
        } while (input.next(row));
        input.onWait({});
        written.commit();
    } catch (const UserError& e) {
        err << "zarvo-cli batch: " << e.what() << '\n';
        return 1;
    }
    if (failures > 0) {
        const char* what =
            loadCases ? (failures == 1 ? " row" : " rows") : (failures == 1 ? " case" : " cases");
        err << "zarvo-cli batch: " << failures << what << " stopped; see the error column\n";
        return 1;
    }
    return 0;
}

} // namespace zarvo::cli
