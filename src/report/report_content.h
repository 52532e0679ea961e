// The calculation report's content, made from the case service's results:
// the input data, the assumptions with their clauses, the peak velocity
// pressure, each wind direction's zones, coefficients and interpolations
// written out, every load case, the line loads, the envelope and, when
// asked for, the wind profile. Qt-free.
#pragma once

#include "cases/table_source.h"
#include "report/document.h"
#include "report/report_input.h"

namespace zarvo::report {

// The document for `input`; `tables` gives the coefficient tables the
// blends are written out from. Throws the wind profile's failure.
Document reportDocument(const ReportInput& input, cases::TableSource& tables);

} // namespace zarvo::report
