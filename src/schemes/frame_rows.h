// Which members carry each zone of a scheme onto one frame: the rows of the
// frame table the frame command fills, and the spacing each row's pressure
// is multiplied by.
#pragma once

#include <array>
#include <cstddef>

namespace zarvo::schemes {

enum class Spacing {
    ColumnsDE,   // spacingDE: columns of the walls D and E
    ColumnsABC,  // spacingABC: columns of the walls A, B, C and the canopy zones
    RoofMembers, // spacingFJ: members of the roof zones F to J
};

struct FrameRow {
    std::size_t row; // in the frame table: 1 to 10 for the zones A to J
    Spacing spacing;
};

// A building: all ten zones, walls A to E and roof F to J.
inline constexpr std::array<FrameRow, 10> kBuildingFrameRows{{
    {1, Spacing::ColumnsABC},
    {2, Spacing::ColumnsABC},
    {3, Spacing::ColumnsABC},
    {4, Spacing::ColumnsDE},
    {5, Spacing::ColumnsDE},
    {6, Spacing::RoofMembers},
    {7, Spacing::RoofMembers},
    {8, Spacing::RoofMembers},
    {9, Spacing::RoofMembers},
    {10, Spacing::RoofMembers},
}};

inline constexpr std::array<FrameRow, 3> kMonopitchCanopyFrameRows{{
    {1, Spacing::ColumnsABC},
    {2, Spacing::ColumnsABC},
    {3, Spacing::ColumnsABC},
}};

// The duopitch canopy's zone D lies between its zones A to C on the same
// supports, so it takes their spacing; otherwise its pressure would reach
// the frame window without a line load.
inline constexpr std::array<FrameRow, 4> kDuopitchCanopyFrameRows{{
    {1, Spacing::ColumnsABC},
    {2, Spacing::ColumnsABC},
    {3, Spacing::ColumnsABC},
    {4, Spacing::ColumnsABC},
}};

} // namespace zarvo::schemes
