// How zarvo-cli cases prints a load-case set: a text table, JSON, or CSV
// with one row per case and zone.
#pragma once

#include "cases/load_cases.h"

#include <ostream>

namespace zarvo::cli {

void writeCasesText(std::ostream& out, const cases::LoadCaseSet& set);
void writeCasesJson(std::ostream& out, const cases::LoadCaseSet& set);
// case,wind,variant,cpi,zone,cpe,w,load (and f with the lack of correlation).
void writeCasesCsv(std::ostream& out, const cases::LoadCaseSet& set);

} // namespace zarvo::cli
