// The conversion table's reverse direction, from the fundamental basic wind
// velocity vb,0 [m/s] to the basic wind pressure qb,0 [kN/m²]. The forward
// direction is the first link of the peak velocity pressure chain,
// calc::basicVelocity0; the two use different air densities, so a round trip
// need not return the starting value.
#pragma once

namespace zarvo::sitewind {

// qb,0 = round2(vb,0² * 6.125 * 0.0001), air density 1.225 kg/m³, where
// vb,0 = 40 * sqrt(qb,0) inverts qb,0 = 0.000625 * vb,0² (1.25 kg/m³).
double pressureFromVelocity(double vb0);

} // namespace zarvo::sitewind
