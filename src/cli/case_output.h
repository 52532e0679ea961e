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

// The result columns, the same for every scheme: "scheme", "table",
// "peak.qp", "w.F", "load.F", ..., "error".
const std::vector<std::string>& resultColumns();

// One row of resultColumns() a cpi (one for a canopy, and one with the
// message for a case that stopped before its first cpi's results).
std::vector<std::vector<std::string>> resultRows(const CaseResult& result);

// The result of a case whose options are refused: its message only.
std::vector<std::string> errorRow(const std::string& message);

// A CSV record: fields joined by commas, each quoted when it holds a comma,
// a quote or a line break (RFC 4180), the line ended by CRLF.
void writeCsvRecord(std::ostream& out, const std::vector<std::string>& fields);

} // namespace zarvo::cli
