// The case service: one case in, every result out. The window, zarvo-cli's
// calc and batch and the load cases all run a case through it, so that what
// a case reads, chooses, checks and computes is written once.
#pragma once

#include "cases/case_input.h"
#include "cases/case_result.h"
#include "cases/table_source.h"

namespace zarvo::cases {

// The scheme of the case's roof form and wind direction; nullptr when the
// form has none for that direction.
const schemes::Scheme* caseScheme(const CaseInput& in);

// The case's site as the calculation core reads it.
calc::Site siteOf(const CaseInput& in);

// The wall row A to E a scheme's selection writes for a loaded area: by
// steps the texts of calc::defaultWallRow; in exact A, B and C unrounded
// with their numbers, shown with 3 decimals.
struct WallRow {
    std::array<std::string, 5> texts;
    std::array<std::optional<double>, 5> numbers{};
};
WallRow wallRowFor(double area, Rounding rounding);

// Runs the case: the roof coefficients (interpolated at the pitch, a flat
// roof's row or the typed rows), the calculation core, then the frame's
// line loads. A failure at any step comes back as the result's failure,
// with what was computed before it.
CaseResult runCase(const CaseInput& in, TableSource& tables);

} // namespace zarvo::cases
