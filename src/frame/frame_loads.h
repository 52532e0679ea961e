// The frame command's arithmetic on the main window's frame table
// (StringGrid10): each zone's pressure times the spacing of the members that
// carry it gives the line load on one frame.
#pragma once

#include "core/components.h"

#include <cstddef>
#include <span>

namespace zarvo::frame {

// Frame table layout: row 0 headers, rows 1 to 10 the zones A to J; column 0
// the zone letter, 1 the pressure [kN/m2], 2 the spacing [m], 3 the line
// load [kN/m].
inline constexpr std::size_t kPressureColumn = 1;
inline constexpr std::size_t kSpacingColumn = 2;
inline constexpr std::size_t kLineLoadColumn = 3;
inline constexpr std::size_t kFirstZoneRow = 1;
inline constexpr std::size_t kZoneRowCount = 10;

enum class Spacing {
    ColumnsDE,   // Edit5: columns of the walls D and E
    ColumnsABC,  // Edit6: columns of the walls A, B, C and the canopy zones
    RoofMembers, // Edit7: members of the roof zones F to J
};

struct Spacings {
    double columnsDE = 0;
    double columnsABC = 0;
    double roofMembers = 0;

    double of(Spacing spacing) const;
};

struct FrameRow {
    std::size_t row; // in the frame table
    Spacing spacing;
};

// The rows the frame command fills for a scheme, in order: all ten for the
// buildings (0 to 6), the zones A to C for the monopitch canopy (7) and A to
// D for the duopitch canopy (8), whose zone D is carried like A, B and C.
std::span<const FrameRow> frameRowsOf(int schemeIndex);

// pressure x spacing in extended precision, not rounded.
double lineLoad(double pressure, double spacing);

// Writes the spacing texts into column 2 of the scheme's rows.
void writeSpacings(Grid& frameTable, const Spacings& spacings, int schemeIndex);

// For the scheme's rows in turn, writes column 1 x column 2 into column 3.
// A row whose pressure is not a number raises the conversion error there;
// the rows above keep their line loads.
void writeLineLoads(Grid& frameTable, int schemeIndex);

} // namespace zarvo::frame
