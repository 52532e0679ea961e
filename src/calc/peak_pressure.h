// The peak velocity pressure chain of EN 1991-1-4 at one reference height:
// vb,0 from qb,0, vb, cr, Iv, qb, ce and qp, with the roundings the results
// table shows. Every expression is computed in extended precision on double
// operands; a result that is stored comes back as a double.
#pragma once

#include "core/numbers.h"

namespace zarvo::calc {

// kI and co: no turbulence or orography adjustment.
inline constexpr double kTurbulenceFactor = 1.0;
inline constexpr double kOrographyFactor = 1.0;

// vb,0 = round2(40 * sqrt(qb,0)). A negative qb,0 raises the invalid
// operation error.
double basicVelocity0(double qb0);

// vb = vb,0 * cdir * cseason, not rounded.
double basicVelocity(double vb0, double cdir, double cseason);

// The height the profile is taken at: zmin when ze <= zmin, else ze. No
// upper limit.
double profileHeight(double ze, double zmin);

// ln(z / z0), the logarithm cr and Iv share. z0 = 0 divides by zero; a
// ratio that is not positive raises the invalid operation error.
Ext logHeightRatio(double z, double z0);

// cr = round2(kr * ln(z/z0)).
double roughnessFactor(double kr, Ext logRatio);

// Iv = round2(kI / (co * ln(z/z0))); z = z0 divides by zero.
double turbulenceIntensity(double kI, double co, Ext logRatio);

// qb = round2(0.625 * vb^2 / 1000).
double basicPressure(double vb);

// ce = round2(co^2 * cr^2 * (1 + 7 * Iv)), from the rounded cr and Iv.
double exposureFactor(double co, double cr, double Iv);

// qp = round2(ce * qb), from the rounded ce and qb.
double peakPressure(double ce, double qb);

} // namespace zarvo::calc
