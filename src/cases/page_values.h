// What a case's scheme pages show: the values of the roof page and the
// facade page of the case's scheme, formatted as the window shows them. The
// window fills its page fields from them and the report hands them to the
// drawings, so both show the same results.
#pragma once

#include "cases/case_result.h"
#include "drawings/shown_values.h"

namespace zarvo::cases {

// Every value the result has come to: the plan's sides, e and its parts,
// b − e/2 where the scheme's pictures show it, the side walls' zones, the
// net pressure of each zone (walls A, B, C, E and the roof from F; a
// canopy's from A) and a canopy's strips and cf·qp. A wall zone the wall
// does not have (e ≥ d: no C; e ≥ 5d: no B) gets neither its extent nor
// its pressure.
drawings::PageValues pageValues(const CaseResult& result);

} // namespace zarvo::cases
