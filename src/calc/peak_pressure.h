// The peak velocity pressure chain of EN 1991-1-4 at one height: vb,0 from
// qb,0, vb, then cr, Iv, qb, ce and qp, each rounded to the decimals its
// table shows (2 in the main window's results, 3 in the wind profile).
// Every expression is computed in extended precision on double operands; a
// result that is stored comes back as a double. The main window's run, the
// wind profile and the conversion table all use this one chain.
#pragma once

#include "calc/input.h"
#include "core/numbers.h"
#include "core/rounding.h"

#include <optional>

namespace zarvo::calc {

// kI and co: no turbulence or orography adjustment.
inline constexpr double kTurbulenceFactor = 1.0;
inline constexpr double kOrographyFactor = 1.0;

// The decimals of the main window's results table.
inline constexpr int kRunDecimals = 2;

// The site as the windows take it, each number read from its field.
struct Site {
    Input qb0;     // fundamental basic velocity pressure [kN/m2]
    Input kr;      // terrain factor
    Input cdir;    // directional factor
    Input cseason; // season factor
    Input z0;      // roughness length [m]
    Input zmin;    // minimum height [m]
    // Exact: no step rounded, and kr from z0 instead of its field.
    Rounding rounding = Rounding::Steps;
};

// The site's terrain and factors as numbers, read in the order the windows
// read them: kr, cdir, cseason, z0, zmin.
struct SiteFactors {
    double kr = 0;
    double cdir = 0;
    double cseason = 0;
    double z0 = 0;
    double zmin = 0;
    Rounding rounding = Rounding::Steps;
};
// In exact the terrain factor kr is not read: it is terrainFactor(z0).
SiteFactors readFactors(const Site& site);

// What the chain takes at a height: the terrain and the basic wind velocity.
struct SiteWind {
    double kr = 0;
    double z0 = 0;
    double zmin = 0;
    double vb = 0; // vb,0 * cdir * cseason
    Rounding rounding = Rounding::Steps;
};
SiteWind siteWind(double vb0, const SiteFactors& factors);

// vb,0 = round2(40 * sqrt(qb,0)), the chain's first link and the conversion
// table's qb,0 -> vb,0 (unrounded in exact). A negative qb,0 raises the
// invalid operation error.
double basicVelocity0(double qb0, Rounding rounding = Rounding::Steps);

// EN 4.4: kr = 0.19 * (z0 / z0,II)^0.07 with z0,II = 0.05 m, unrounded. A
// negative z0 raises the invalid operation error.
double terrainFactor(double z0);

// vb = vb,0 * cdir * cseason, not rounded.
double basicVelocity(double vb0, double cdir, double cseason);

// The two rules for a height at or below zmin, each where it applies.
// The main window's run (and the report's peak pressure) takes the profile
// at zmin when ze <= zmin, else at ze. No upper limit.
double profileHeight(double ze, double zmin);
// The wind-profile table takes a tabulated height at or below zmin at the
// integer part of zmin (toward zero), else at the height itself.
double profileTableHeight(double height, double zmin);

// ln(z / z0), the logarithm cr and Iv share. z0 = 0 divides by zero; a
// ratio that is not positive raises the invalid operation error.
Ext logHeightRatio(double z, double z0);

// cr = round(kr * ln(z/z0)).
double roughnessFactor(double kr, Ext logRatio, int decimals = kRunDecimals,
                       Rounding rounding = Rounding::Steps);

// Iv = round(kI / (co * ln(z/z0))); z = z0 divides by zero.
double turbulenceIntensity(double kI, double co, Ext logRatio, int decimals = kRunDecimals,
                           Rounding rounding = Rounding::Steps);

// qb = round(0.625 * vb^2 / 1000), as one division so that an exact half
// stays one.
double basicPressure(double vb, int decimals = kRunDecimals, Rounding rounding = Rounding::Steps);

// ce = round(co^2 * cr^2 * (1 + 7 * Iv)), from the rounded cr and Iv.
double exposureFactor(double co, double cr, double Iv, int decimals = kRunDecimals,
                      Rounding rounding = Rounding::Steps);

// qp = round(ce * qb), from the rounded ce and qb.
double peakPressure(double ce, double qb, int decimals = kRunDecimals,
                    Rounding rounding = Rounding::Steps);

// The links of the chain at one height. Each is stored as soon as it is
// computed, so a failure leaves the links before it.
struct PeakPressure {
    std::optional<double> cr, Iv, qb, ce, qp;
};

// cr, Iv, qb and ce at height z, rounded as wind.rounding says.
void exposureAt(const SiteWind& wind, double z, int decimals, PeakPressure& out);
// The whole chain at height z: exposureAt, then qp.
void peakPressureAt(const SiteWind& wind, double z, int decimals, PeakPressure& out);

} // namespace zarvo::calc
