#include "cli/batch_run.h"

#include "cli/batch_input.h"
#include "cli/case_output.h"
#include "cli/case_run.h"
#include "cli/coefficient_tables.h"
#include "cli/options.h"
#include "cli/table_output.h"
#include "cli/task_arguments.h"
#include "cli/task_help.h"
#include "core/errors.h"
#include "core/utf8_path.h"
#include "files/atomic_file.h"

#include <cstdint>
#include <iostream>
#include <span>
#include <sstream>

namespace zarvo::cli {

std::size_t runCases(const BatchCases& cases, CoefficientTables& tables, std::ostream& out,
                     Rounding rounding) {
    const std::vector<std::string>& names = cases.columns;
    std::vector<std::string> header = names;
    header.insert(header.end(), resultColumns().begin(), resultColumns().end());
    writeCsvRecord(out, header);

    CaseInputs defaults = startupInputs();
    defaults.rounding = rounding;
    std::size_t failures = 0;
    std::vector<std::string> record;
    for (const BatchCases::Row& row : cases.rows) {
        std::vector<std::vector<std::string>> results;
        try {
            if (const std::string shape = rowShapeError(cases, row); !shape.empty()) {
                throw UsageError(shape);
            }
            CaseInputs in = defaults;
            for (std::size_t c = 0; c < names.size(); ++c) {
                if (const std::string& value = row.values[c]; !value.empty()) {
                    applyCaseOption(in, names[c], value);
                }
            }
            const CaseResult result = runCase(in, tables);
            failures += result.failure ? 1 : 0;
            results = resultRows(result);
        } catch (const UsageError& e) {
            ++failures;
            results = {errorRow(e.what())};
        }
        for (const std::vector<std::string>& result : results) {
            record.clear();
            for (std::size_t c = 0; c < names.size(); ++c) {
                record.push_back(c < row.cells.size() ? row.cells[c] : std::string());
            }
            record.insert(record.end(), result.begin(), result.end());
            writeCsvRecord(out, record);
        }
    }
    return failures;
}

int runBatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::vector<std::string> given = args;
    const Rounding rounding = takeSwitch(given, "exact") ? Rounding::Exact : Rounding::Steps;
    const TaskArguments parsed = parseTaskArguments(given, {"o", "output", "data"});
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
    const std::string& input = parsed.words.front();
    BatchCases cases;
    try {
        cases = parseBatchCases(readBatchText(input, std::cin));
    } catch (const UsageError& e) {
        throw UsageError((input == "-" ? std::string("standard input") : input) + ": " + e.what());
    }
    if (cases.rows.empty()) {
        err << "zarvo-cli batch: " << kNoCasesMessage << '\n';
        return 1;
    }
    DataSource source = dataSource(data);
    CoefficientTables tables(std::move(source.settings), source.shipped);

    // "-o -" is standard output.
    const bool toFile = output != nullptr && *output != "-";
    std::ostringstream written;
    const std::size_t failures = runCases(cases, tables, toFile ? written : out, rounding);
    if (toFile) {
        const std::string bytes = written.str();
        try {
            files::writeOutputFile(
                pathFromUtf8(*output),
                std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
        } catch (const UserError& e) {
            err << "zarvo-cli batch: " << e.what() << '\n';
            return 1;
        }
    }
    if (failures > 0) {
        err << "zarvo-cli batch: " << failures << (failures == 1 ? " case" : " cases")
            << " stopped; see the error column\n";
        return 1;
    }
    return 0;
}

} // namespace zarvo::cli
