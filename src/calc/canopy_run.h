// The calculation run of a canopy scheme: a free-standing roof without
// walls, e or cpi, whose net pressure coefficients multiply qp directly. It
// takes numbers and returns every result; a run that fails returns what it
// computed before the failing step together with the failure.
#pragma once

#include "calc/orientation.h"
#include "calc/peak_pressure.h"
#include "calc/run_error.h"
#include "calc/run_inputs.h"
#include "schemes/scheme_catalogue.h"

#include <array>
#include <optional>

namespace zarvo::calc {

// The plan sides and the strips the canopy pictures show, none rounded.
struct CanopyPlan {
    double b;
    double bStrip; // b/10, the edge strip B
    double d;
    double dStrip;     // d/10, the edge strip C
    double ridgeStrip; // d/5, the duopitch canopy's ridge strip D
};

struct CanopyInputs : RunInputs {
    // The overall force coefficient cf; none when the field is empty.
    std::optional<Input> cf;
};

struct CanopyResult {
    std::optional<double> vb0;
    std::optional<double> kr; // the terrain factor the run took
    std::optional<double> h;  // the reference height
    std::optional<CanopyPlan> plan;
    std::optional<double> hd;
    PeakPressure peak;
    // Zones A onwards, as many as the scheme has.
    std::optional<std::array<double, kRoofCoefCount>> pressures;
    // cf * qp, the pressure of the overall force, when cf is given.
    std::optional<double> forcePressure;
    std::optional<RunError> failure;
};

CanopyResult runCanopy(const schemes::Scheme& scheme, const CanopyInputs& in);

} // namespace zarvo::calc
