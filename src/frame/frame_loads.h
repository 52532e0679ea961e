// The frame command's arithmetic: each zone's pressure times the spacing of
// the members that carry it gives the line load on one frame. The rows and
// their members come from the scheme (schemes/frame_rows.h).
#pragma once

#include "calc/input.h"
#include "calc/run_error.h"
#include "schemes/frame_rows.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace zarvo::frame {

// Frame table layout: row 0 headers, rows 1 to 10 the zones A to J; column 0
// the zone letter, 1 the pressure [kN/m2], 2 the spacing [m], 3 the line
// load [kN/m].
inline constexpr std::size_t kPressureColumn = 1;
inline constexpr std::size_t kSpacingColumn = 2;
inline constexpr std::size_t kLineLoadColumn = 3;
inline constexpr std::size_t kFirstZoneRow = 1;
inline constexpr std::size_t kZoneRowCount = 10;

using schemes::FrameRow;
using schemes::Spacing;

struct Spacings {
    double columnsDE = 0;
    double columnsABC = 0;
    double roofMembers = 0;

    double of(Spacing spacing) const;
};

// The three spacings from their texts, each read and then checked in this
// order: a text that is no number raises its conversion error, a spacing
// that is not above 0 is refused (it would turn the loads' signs).
Spacings readSpacings(std::string_view columnsDE, std::string_view columnsABC,
                      std::string_view roofMembers);

// pressure x spacing in extended precision, not rounded.
double lineLoad(double pressure, double spacing);

// The line loads of `rows` in turn, from the pressures of the zones A to J
// (pressures[0] is row 1). A pressure that is no number, or a product out of
// range, stops there: the loads of the rows before it come back with the
// failure.
struct LineLoads {
    std::vector<double> loads; // one a row of `rows`, up to the failing one
    std::optional<calc::RunError> failure;
};
LineLoads lineLoads(std::span<const FrameRow> rows,
                    std::span<const calc::Input, kZoneRowCount> pressures,
                    const Spacings& spacings);

} // namespace zarvo::frame
