// Net wind pressure on a zone [kN/m2] from its coefficient and qp.
#pragma once

#include "core/rounding.h"

namespace zarvo::calc {

// Every zone keeps 2 decimals except the leeward wall E, which keeps 3.
inline constexpr int kZoneDecimals = 2;
inline constexpr int kLeewardWallDecimals = 3;

// w = round((cpe - cpi) * qp, decimals), from the rounded cpe and qp.
double netPressure(double cpe, double cpi, double qp, int decimals = kZoneDecimals,
                   Rounding rounding = Rounding::Steps);

// A canopy's net coefficient multiplies qp directly: w = round2(qp * cp,net).
double canopyPressure(double qp, double cpNet, Rounding rounding = Rounding::Steps);

} // namespace zarvo::calc
