// The three forms a calculation of the task commands is printed in: a
// readable summary, one JSON object, and CSV rows (one a cpi) whose columns
// batch runs share.
#pragma once

#include "cli/case_result.h"

#include <ostream>
#include <string>
#include <vector>

namespace zarvo::cli {

void writeCaseText(std::ostream& out, const CaseResult& result);
void writeCaseJson(std::ostream& out, const CaseResult& result);

// The result columns, the same for every scheme, none named as an option:
// "scheme.caption", "scheme.table", "peak.qp", "w.cpi", "w.F", "load.F",
// ..., "error".
const std::vector<std::string>& resultColumns();

// One row of resultColumns() a cpi (one for a canopy, and one with the
// message for a case that stopped before its first cpi's results).
std::vector<std::vector<std::string>> resultRows(const CaseResult& result);

// The result of a case whose options are refused: its message only.
std::vector<std::string> errorRow(const std::string& message);

} // namespace zarvo::cli
