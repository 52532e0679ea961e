// zarvo-cli batch: one calculation a row of a CSV file whose columns are
// named as calc's options, every result of every case and cpi out as CSV;
// with --cases every load case of the building a row describes. Each row's
// results are written as soon as they are there.
#pragma once

#include "cli/batch_input.h"
#include "cli/case_inputs.h"
#include "core/rounding.h"

#include <ostream>
#include <string>
#include <vector>

namespace zarvo::cli {

class CoefficientTables;

// The output rows of the input rows, the workbooks read once through
// `tables`.
class BatchRows {
public:
    BatchRows(std::vector<std::string> columns, BatchKind kind, CoefficientTables& tables,
              Rounding rounding = Rounding::Steps);

    // The input's own columns; with --cases the load case's "case", "wind",
    // "variant" and "cpi"; then calc's result columns.
    std::vector<std::string> header() const;

    // The rows of one input row into `out`, every case rounding as the
    // command was asked: one for each cpi, or with
    // --cases one for each load case. A row whose cells do not match the
    // header, whose options are refused or whose calculation (a case of
    // its set) stops gets its message in the error column. Returns false
    // for such a row.
    bool write(const BatchRow& row, std::ostream& out);

private:
    std::vector<std::vector<std::string>> results(const BatchRow& row, bool& stopped);

    std::vector<std::string> columns_;
    BatchKind kind_;
    CoefficientTables& tables_;
    Rounding rounding_;
    CaseInputs defaults_;
    std::vector<std::string> record_;
};

// The command: batch FILE.csv|- [--cases] [-o OUT.csv|-] [--data DIR] [--exact].
int runBatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace zarvo::cli
