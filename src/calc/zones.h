// The pressure zones of a run: A to J in the order of the frame table's rows
// 1 to 10. A building has walls A to E and roof zones from F; a canopy uses
// A to D for its own zones.
#pragma once

#include <array>
#include <cstddef>

namespace zarvo::calc {

enum class Zone : std::size_t { A, B, C, D, E, F, G, H, I, J };

inline constexpr std::size_t kZoneCount = 10;
inline constexpr std::size_t kFirstRoofZone = static_cast<std::size_t>(Zone::F);
// Cells 1 to 5 of the roof coefficient row.
inline constexpr std::size_t kRoofCoefCount = 5;
// cpe,10 of the walls A to E, as the wall row holds them.
inline constexpr std::size_t kWallCoefCount = 5;

// Net pressure of every zone [kN/m2], by zone.
struct ZonePressures {
    std::array<double, kZoneCount> w{};

    double& operator[](Zone zone) { return w[static_cast<std::size_t>(zone)]; }
    double operator[](Zone zone) const { return w[static_cast<std::size_t>(zone)]; }
};

} // namespace zarvo::calc
