// The calculation run of a building scheme: the peak velocity pressure at
// the height h, the wall zones A to E and the roof zones of the scheme, with
// the sizes the scheme's pictures show. It takes numbers and returns every
// result; a run that fails returns what it computed before the failing step
// together with the failure.
#pragma once

#include "calc/orientation.h"
#include "calc/peak_pressure.h"
#include "calc/run_error.h"
#include "calc/run_inputs.h"
#include "calc/wall_zones.h"
#include "calc/zones.h"
#include "schemes/blended_tables.h"
#include "schemes/scheme_catalogue.h"

#include <array>
#include <optional>

namespace zarvo::calc {

struct BuildingInputs : RunInputs {
    Input cpi; // internal pressure coefficient
    // The wall row: all five are read, although D and E are recomputed.
    std::array<Input, kWallCoefCount> walls;
    // The loaded area the coefficients are for [m²]: 10 for cpe,10, 1 for
    // cpe,1; it decides the windward wall's cpe.
    Input loadedArea{schemes::kStandardLoadedArea};
    // EN 7.2.2(3): the lack of correlation between the windward and the
    // leeward wall; walls D and E then take f · cpe.
    bool correlation = false;
};

// e = min(b, 2h) and the parts of it the roof pictures show, none rounded.
struct DistanceE {
    double e;
    double half;    // e/2
    double quarter; // e/4
    double tenth;   // e/10
};

// cpe of the windward wall D and the leeward wall E, from h/d and the
// loaded area.
struct WallCoefficients {
    double windward;
    double leeward;
};

// Every result in the order the run computes it; each is there once its
// step is done.
struct BuildingResult {
    std::optional<double> vb0;
    std::optional<double> kr;       // the terrain factor the run took
    std::optional<double> h;        // the reference height of walls and roof
    std::optional<PlanSides> sides; // once vb is known
    std::optional<DistanceE> e;
    std::optional<WallExtents> walls;
    // b - e/2, for the schemes whose pictures show it.
    std::optional<double> middleZoneWidth;
    std::optional<double> hd; // h/d rounded for display
    PeakPressure peak;
    std::optional<WallCoefficients> wallCoefficients;
    // With the lack of correlation: f, and h/d unrounded, which it follows.
    std::optional<double> correlationFactor;
    std::optional<double> heightDepthRatio;
    std::optional<double> windwardPressure; // zone D, before the others
    // Zones A to E and the scheme's roof zones from F; the others are 0.
    std::optional<ZonePressures> pressures;
    std::optional<RunError> failure;
};

BuildingResult runBuilding(const schemes::Scheme& scheme, const BuildingInputs& in);

} // namespace zarvo::calc
