#include "cli/batch_run.h"

#include "cli/case_output.h"
#include "cli/case_run.h"
#include "cli/coefficient_tables.h"
#include "cli/options.h"
#include "cli/table_output.h"
#include "cli/task_arguments.h"
#include "cli/task_help.h"
#include "core/errors.h"
#include "files/atomic_file.h"
#include "tool/csv_reader.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <sstream>

namespace zarvo::cli {

namespace {

bool isBlank(const TextGrid& grid, std::size_t row) {
    for (std::size_t c = 0; c < grid.cols(); ++c) {
        if (!grid.cell(c, row).empty()) {
            return false;
        }
    }
    return true;
}

std::vector<std::string> columnNames(const TextGrid& grid) {
    std::vector<std::string> names;
    for (std::size_t c = 0; c < grid.cols(); ++c) {
        const std::string& name = grid.cell(c, 0);
        const auto& options = caseOptionNames();
        if (std::find(options.begin(), options.end(), name) == options.end()) {
            std::string message = "column " + std::to_string(c + 1) + " '" + name +
                                  "': the header names calc's options without \"--\": ";
            for (std::size_t i = 0; i < options.size(); ++i) {
                message += i == 0 ? "" : ", ";
                message += options[i];
            }
            throw UsageError(message);
        }
        names.push_back(name);
    }
    return names;
}

} // namespace

std::size_t runCases(const TextGrid& grid, CoefficientTables& tables, std::ostream& out) {
    const std::vector<std::string> names = columnNames(grid);
    std::vector<std::string> header = names;
    header.insert(header.end(), resultColumns().begin(), resultColumns().end());
    writeCsvRecord(out, header);

    const CaseInputs defaults = startupInputs();
    std::size_t failures = 0;
    std::vector<std::string> record;
    for (std::size_t r = 1; r < grid.rows(); ++r) {
        if (isBlank(grid, r)) {
            continue;
        }
        std::vector<std::vector<std::string>> rows;
        try {
            CaseInputs in = defaults;
            for (std::size_t c = 0; c < names.size(); ++c) {
                if (const std::string& value = grid.cell(c, r); !value.empty()) {
                    applyCaseOption(in, names[c], value);
                }
            }
            const CaseResult result = runCase(in, tables);
            failures += result.failure ? 1 : 0;
            rows = resultRows(result);
        } catch (const UsageError& e) {
            ++failures;
            rows = {errorRow(e.what())};
        }
        for (const std::vector<std::string>& row : rows) {
            record.clear();
            for (std::size_t c = 0; c < names.size(); ++c) {
                record.push_back(grid.cell(c, r));
            }
            record.insert(record.end(), row.begin(), row.end());
            writeCsvRecord(out, record);
        }
    }
    return failures;
}

int runBatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const TaskArguments parsed = parseTaskArguments(args, {"o", "output", "data"});
    if (parsed.help) {
        out << kBatchHelp;
        return 0;
    }
    if (parsed.words.size() != 1) {
        throw UsageError("FILE.csv: one file of cases, one a row (see --help)");
    }
    const std::string* data = nullptr;
    const std::string* output = nullptr;
    for (const auto& [name, value] : parsed.options) {
        (name == "data" ? data : output) = &value;
    }
    TextGrid cases;
    try {
        cases = datagen::readCsvFile(parsed.words.front());
    } catch (const datagen::CsvError& e) {
        throw UsageError(e.what());
    }
    DataSource source = dataSource(data);
    CoefficientTables tables(std::move(source.settings), source.shipped);

    std::ostringstream written;
    const std::size_t failures = runCases(cases, tables, output == nullptr ? out : written);
    if (output != nullptr) {
        const std::string bytes = written.str();
        try {
            files::writeOutputFile(
                *output,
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
