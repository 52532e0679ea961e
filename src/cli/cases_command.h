// zarvo-cli cases: every load case of one building or canopy and the
// envelope per zone, from calc's options less the ones the set decides.
#pragma once

#include "cases/load_cases.h"
#include "cli/case_inputs.h"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo::cli {

class CoefficientTables;

// Every load case of the building `in` describes, with the lack of
// correlation or without. Throws UsageError for a roof form and wind
// direction without a scheme; a case that stops comes back as the set's
// failure.
cases::LoadCaseSet runLoadCaseSet(const CaseInputs& in, bool correlation,
                                  CoefficientTables& tables);

// calc's options that a load-case set takes: all but wind, variant and cpi,
// which the set decides.
const std::vector<std::string_view>& loadCaseOptionNames();

// The flat roof's row a set is given by --eaves: an eaves type alone
// ("sharp") stands for its pair, the set taking both rows whichever is
// named.
std::string loadCaseEavesRow(const std::string& value);

int runLoadCases(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace zarvo::cli
