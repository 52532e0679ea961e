// The wall zones A to E of a building: the distance e, the extents of the
// side-wall zones A, B and C, and the coefficients of the windward wall D and
// the leeward wall E from the ratio h/d.
#pragma once

#include "calc/orientation.h"
#include "calc/zones.h"
#include "core/numbers.h"
#include "core/rounding.h"

#include <array>
#include <optional>
#include <string>

namespace zarvo::calc {

// e = min(2h, b).
double distanceE(double h, double b);

// h/d unrounded, the ratio the coefficients of D and E follow; d = 0
// divides by zero.
Ext heightDepthRatio(double h, double d);

// h/d rounded to 2 decimals, as the window shows it (unrounded in exact).
double shownHeightDepthRatio(double h, double d, Rounding rounding = Rounding::Steps);

// Extents of the side-wall zones. A zone a case does not have is empty.
struct WallExtents {
    int wallCase;            // 1, 2 or 3
    double a;                // zone A
    std::optional<double> b; // zone B (cases 1 and 2)
    std::optional<double> c; // zone C (case 1)
};

// Case 1 for e <= d; case 2 for e <= 5d with wind 0 but e < 5d with wind
// +90; case 3 otherwise.
WallExtents wallExtents(double e, double d, WindDirection direction);

// The points of the table of cpe,10 for the windward wall D and the
// leeward wall E: h/d with the coefficients there. Below the first and above
// the last the coefficients stay at their end values; between two points
// they follow the straight line (the functions below write each line in the
// order that rounds its near-ties as the tables' users expect).
struct WallTablePoint {
    double ratio;    // h/d
    double windward; // cpe,10 of D
    double leeward;  // cpe,10 of E
};
inline constexpr std::array<WallTablePoint, 3> kWallTablePoints{
    {{0.25, 0.7, -0.3}, {1, 0.8, -0.5}, {5, 0.8, -0.7}}};

// cpe,D from r = h/d: 0.7 up to r = 0.25, round2(((r - 0.25) * 0.1) / 0.75
// + 0.7) below r = 1, 0.8 from there on.
double windwardWallCoef(Ext r, Rounding rounding = Rounding::Steps);

// cpe,1 of the windward wall D: the same for every h/d.
inline constexpr double kWindwardWallCpe1 = 1.0;

// cpe of the windward wall D for a loaded area of `area` m²: the cpe,10
// from h/d, +1.0 for 1 m² and less, and between them by the loaded-area
// rule (schemes::loadedAreaCoefficient). A <= 0 is refused.
double windwardWallCoef(Ext r, double area, Rounding rounding = Rounding::Steps);

// cpe of the side-wall zones A, B and C for loaded areas of 10 m² and of
// 1 m², as the default wall row holds them.
inline constexpr std::array<double, 3> kSideWallCpe10{-1.2, -0.8, -0.5};
inline constexpr std::array<double, 3> kSideWallCpe1{-1.4, -1.1, -0.5};

// D and E of the default wall row until a run recomputes them from h/d:
// the cpe,10 of D from h/d = 1 on and of E beyond h/d = 5.
inline constexpr double kDefaultWindwardWallCpe10 = 0.8;
inline constexpr double kDefaultLeewardWallCpe10 = -0.7;

// The side-wall cpe of A, B and C for a loaded area of `area` m².
std::array<double, 3> sideWallCoefs(double area, Rounding rounding = Rounding::Steps);

// The wall row A to E a building scheme's selection writes for a loaded
// area of `area` m², as texts: A, B and C for the area, D and E as the
// cpe,10 row has them (every run recomputes them from h/d).
std::array<std::string, kWallCoefCount> defaultWallRow(double area);

// cpe,E from r = h/d: -0.3 up to r = 0.25, round2(-0.3 - ((r - 0.25) * 0.2) /
// 0.75) below r = 1, round2(-0.5 - ((r - 1) * 0.2) / 4) up to r = 5, -0.7
// beyond.
double leewardWallCoef(Ext r, Rounding rounding = Rounding::Steps);

// EN 7.2.2(3), the lack of correlation between the windward and the
// leeward wall: f = 0.85 up to h/d = 1, 1 from h/d = 5, a straight line
// between; rounded to 3 decimals.
double correlationFactor(Ext r, Rounding rounding = Rounding::Steps);

// f · cpe, rounded to 2 decimals as the wall coefficients are.
double correlatedCoef(double f, double cpe, Rounding rounding = Rounding::Steps);

} // namespace zarvo::calc
