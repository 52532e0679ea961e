// zarvo-cli batch: one calculation a row of a CSV file whose columns are
// named as calc's options, every result of every case and cpi out as CSV.
#pragma once

#include "core/rounding.h"

#include <ostream>
#include <string>
#include <vector>

namespace zarvo::cli {

class CoefficientTables;
struct BatchCases;

// The cases into `out`, the workbooks read once through `tables`. A case
// whose cells do not match the header, whose options are refused or whose
// calculation stops gets its message in the error column and the next case
// runs. Returns the number of such cases. Every case rounds as `rounding`.
std::size_t runCases(const BatchCases& cases, CoefficientTables& tables, std::ostream& out,
                     Rounding rounding = Rounding::Steps);

// The command: batch FILE.csv|- [-o OUT.csv|-] [--data DIR] [--exact].
int runBatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace zarvo::cli
