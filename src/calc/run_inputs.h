// What both the building and the canopy runs read, and their first steps,
// which read it in the order the window reads its fields.
#pragma once

#include "calc/input.h"
#include "calc/peak_pressure.h"
#include "calc/zones.h"

#include <array>
#include <optional>

namespace zarvo::calc {

struct RunInputs {
    Site site;
    Input h;         // building height [m]
    Input longSide;  // the plan side typed as b [m]
    Input shortSide; // the plan side typed as d [m]
    // Cells 1 to 5 of the roof coefficient row; the run reads the scheme's.
    std::array<Input, kRoofCoefCount> roof;
};

// The numbers of the first steps.
struct Opening {
    double h;
    double longSide;
    double shortSide;
    SiteFactors factors;
};

// Checks qb,0, h, the two plan sides and the site's factors in the order
// openRun reads them (input_limits.h); true when all were numbers.
bool checkRunInputs(const RunInputs& in);

// vb,0 from qb,0 into `vb0`, then h (also into `h`), the two plan sides and
// the site's terrain and factors. A text that is no number stops the run
// where it is read.
Opening openRun(const RunInputs& in, std::optional<double>& vb0, std::optional<double>& h);

} // namespace zarvo::calc
