#include "frame/frame_loads.h"

#include "core/number_text.h"
#include "core/numbers.h"

#include <array>

namespace zarvo::frame {

namespace {

constexpr std::array<FrameRow, 10> kBuildingRows{{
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

constexpr std::array<FrameRow, 3> kMonopitchCanopyRows{{
    {1, Spacing::ColumnsABC},
    {2, Spacing::ColumnsABC},
    {3, Spacing::ColumnsABC},
}};

// The duopitch canopy's zone D lies between its zones A to C on the same
// supports, so it takes their spacing; otherwise its pressure would reach
// the frame window without a line load.
constexpr std::array<FrameRow, 4> kDuopitchCanopyRows{{
    {1, Spacing::ColumnsABC},
    {2, Spacing::ColumnsABC},
    {3, Spacing::ColumnsABC},
    {4, Spacing::ColumnsABC},
}};

constexpr int kMonopitchCanopy = 7;
constexpr int kDuopitchCanopy = 8;

} // namespace

double Spacings::of(Spacing spacing) const {
    switch (spacing) {
    case Spacing::ColumnsDE:
        return columnsDE;
    case Spacing::ColumnsABC:
        return columnsABC;
    case Spacing::RoofMembers:
        return roofMembers;
    }
    return 0;
}

std::span<const FrameRow> frameRowsOf(int schemeIndex) {
    if (schemeIndex == kMonopitchCanopy) {
        return kMonopitchCanopyRows;
    }
    if (schemeIndex == kDuopitchCanopy) {
        return kDuopitchCanopyRows;
    }
    return kBuildingRows;
}

double lineLoad(double pressure, double spacing) {
    return toDouble(Ext(pressure) * Ext(spacing));
}

void writeSpacings(Grid& frameTable, const Spacings& spacings, int schemeIndex) {
    for (const FrameRow& row : frameRowsOf(schemeIndex)) {
        frameTable.setCell(kSpacingColumn, row.row, numberText(spacings.of(row.spacing)));
    }
}

void writeLineLoads(Grid& frameTable, int schemeIndex) {
    for (const FrameRow& row : frameRowsOf(schemeIndex)) {
        const double pressure = parseNumber(frameTable.cell(kPressureColumn, row.row));
        const double spacing = parseNumber(frameTable.cell(kSpacingColumn, row.row));
        frameTable.setCell(kLineLoadColumn, row.row, numberText(lineLoad(pressure, spacing)));
    }
}

} // namespace zarvo::frame
