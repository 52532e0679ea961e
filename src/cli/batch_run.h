// zarvo-cli batch: one calculation a row of a CSV file whose columns are
// named as calc's options, every result of every case and cpi out as CSV.
#pragma once

#include "core/text_grid.h"

#include <ostream>
#include <string>
#include <vector>

namespace zarvo::cli {

class CoefficientTables;

// The cases of `grid` (the file's records, row 0 the header) into `out`, the workbooks read once
// through `tables`. A case whose options are refused or whose calculation
// stops gets its message in the error column and the next case runs.
// Returns the number of such cases. Throws UsageError for a header that
// names no option.
std::size_t runCases(const TextGrid& grid, CoefficientTables& tables, std::ostream& out);

// The command: batch FILE.csv [-o OUT.csv] [--data DIR].
int runBatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace zarvo::cli
