// The one-row grids around the roof coefficient table: the bound rows
// (upperBoundRow, lowerBoundRow) and the roof coefficient row
// (roofCoefficientRow), each cell 0 the pitch and cells 1 to 5 the
// coefficients.
#pragma once

#include "core/rounding.h"
#include "core/text_grid.h"
#include "schemes/coefficient_table.h"
#include "schemes/roof_interpolation.h"

#include <array>
#include <cstddef>
#include <optional>

namespace zarvo::schemes {

// A bound row: the texts of its six cells and the number behind each text
// the program copied from a table, so that a blend shown rounded is read
// unrounded. A cell without a number behind it is read from its text.
struct BoundRow {
    TextGrid texts{kCoefficientCount + 1, 1};
    std::array<std::optional<double>, kCoefficientCount + 1> numbers{};

    // Cell `cell`'s number: the one behind its text, else the text parsed
    // (the conversion error naming it).
    double number(std::size_t cell) const;
};

// A bound pick: table columns 1 to 6 of `row` into cells 0 to 5 of
// `boundRow`, the texts as they stand (heading rows included) with the
// numbers of the cells that hold one.
void copyBoundRow(const CoefficientTable& table, std::size_t row, BoundRow& boundRow);

// The flat-roof pick: the texts of table columns 2 to 6 of `row` into cells
// 1 to 5 of `coefficientRow`; cell 0 is not written.
void copyCoefficients(const CoefficientTable& table, std::size_t row, TextGrid& coefficientRow);

// Coefficient `cell` (1 to 5) at pitch alpha between the upper and the lower
// bound row. Reads the upper angle, the lower angle, the upper value and the
// lower value, in this order; a text that is not a number raises the
// conversion error naming it.
double interpolateCell(double alpha, const BoundRow& upper, const BoundRow& lower, std::size_t cell,
                       Rounding rounding = Rounding::Steps);

// The automatic interpolation at pitch alpha over a roof coefficient table:
// the last table row at or below alpha into `lower`, the row after it into
// `upper` (forEachRowAtOrBelow), then the coefficient row: cell 0 alpha,
// cells 1 to 5 interpolated between the bounds (interpolateCell; a bound the
// search did not find is read as the row stood), written as coefficientText
// shows them. A failure leaves what was written before it. Returns the five
// coefficients.
std::array<double, kCoefficientCount> interpolateRow(const CoefficientTable& table, double alpha,
                                                     BoundRow& lower, BoundRow& upper,
                                                     TextGrid& coefficientRow,
                                                     Rounding rounding = Rounding::Steps);

} // namespace zarvo::schemes
