// Conversions between the fundamental basic wind velocity vb,0 [m/s] and the
// basic wind pressure qb,0 [kN/m²]. The two directions use different air
// densities, so a round trip need not return the starting value.
#pragma once

namespace zarvo::sitewind {

// vb,0 = round2(40 * sqrt(qb,0)), the inverse of qb,0 = 0.000625 * vb,0²
// (air density 1.25 kg/m³). A negative qb,0 raises the invalid operation
// error.
double velocityFromPressure(double qb0);

// qb,0 = round2(vb,0² * 6.125 * 0.0001), air density 1.225 kg/m³: the
// conversion table's reverse direction.
double pressureFromVelocity(double vb0);

} // namespace zarvo::sitewind
