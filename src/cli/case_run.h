// One calculation of the task commands, through the pieces the main window
// runs: its scheme's coefficient workbook, the automatic interpolation (or a
// flat roof's picked row), the calculation core once per internal pressure
// coefficient, and the frame command's line loads.
#pragma once

#include "cases/case_input.h"
#include "cases/load_cases.h"
#include "cli/case_inputs.h"
#include "cli/case_result.h"
#include "cli/coefficient_tables.h"

namespace zarvo::cli {

// The case of one internal pressure coefficient as the window would hold
// it after "I.Автоматична интерполация" (or a flat roof's picked row).
cases::CaseInput caseInputOf(const CaseInputs& in, const std::string& cpi);

// Throws UsageError for a roof form and wind direction without a scheme; a
// calculation that stops comes back as the result's failure.
CaseResult runCase(const CaseInputs& in, CoefficientTables& tables);

// One case of a load-case set of the building `in`, as runCase gives a case
// of one cpi: the site as `in` names it, the rest from the case's own run
// (its wind, tables, blockage and cpi).
CaseResult loadCaseResult(const CaseInputs& in, const cases::LoadCase& c);

} // namespace zarvo::cli
