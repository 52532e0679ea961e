// The working record of one calculation run: the inputs as numbers, the peak
// velocity pressure chain, e, the coefficients and the zone pressures. It
// lives for one run only; the window's fields hold everything afterwards.
#pragma once

#include <array>
#include <cstddef>

namespace zarvo::calc {

// Zones A to J, in the order of the frame table's rows 1 to 10. The canopies
// use A to D for their own zones.
enum class Zone : std::size_t { A, B, C, D, E, F, G, H, I, J };

inline constexpr std::size_t kZoneCount = 10;
inline constexpr std::size_t kRoofCoefCount = 5;

struct TCalcRun {
    double qb0 = 0;     // fundamental basic velocity pressure [kN/m2]
    double vb0 = 0;     // fundamental basic wind velocity [m/s]
    double h = 0;       // building height [m]
    double b = 0;       // crosswind width [m]
    double d = 0;       // along-wind depth [m]
    double kr = 0;      // terrain factor
    double z0 = 0;      // roughness length [m]
    double zmin = 0;    // minimum height [m]
    double cdir = 0;    // directional factor
    double cseason = 0; // season factor
    double cpi = 0;     // internal pressure coefficient
    double vb = 0;      // basic wind velocity [m/s]
    double kI = 0;      // turbulence factor
    double co = 0;      // orography factor
    double ze = 0;      // reference height [m]
    double cr = 0;      // roughness factor
    double Iv = 0;      // turbulence intensity
    double qb = 0;      // basic velocity pressure [kN/m2]
    double ce = 0;      // exposure factor
    double qp = 0;      // peak velocity pressure [kN/m2]
    double e = 0;       // min(b, 2h) [m]
    double hd = 0;      // h/d, rounded for display
    double cpeA = 0, cpeB = 0, cpeC = 0, cpeD = 0, cpeE = 0;
    // roofCoef1 ... roofCoef5: cells 1 to 5 of the roof coefficient row.
    std::array<double, kRoofCoefCount> roofCoef{};
    // wA ... wJ: net pressure of every zone [kN/m2].
    std::array<double, kZoneCount> w{};

    double& pressure(Zone zone) { return w[static_cast<std::size_t>(zone)]; }
    double pressure(Zone zone) const { return w[static_cast<std::size_t>(zone)]; }
};

} // namespace zarvo::calc
