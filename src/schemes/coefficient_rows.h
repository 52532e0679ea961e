// The one-row grids around the roof coefficient table: the bound rows
// (upperBoundRow, lowerBoundRow) and the roof coefficient row
// (roofCoefficientRow), each cell 0 the pitch and cells 1 to 5 the
// coefficients.
#pragma once

#include "core/text_grid.h"

#include <cstddef>

namespace zarvo::schemes {

// A bound pick: the texts of table columns 1 to 6 of `row` into cells 0 to 5
// of `boundRow`, as they stand (heading rows included).
void copyBoundRow(const TextGrid& table, std::size_t row, TextGrid& boundRow);

// The flat-roof pick: the texts of table columns 2 to 6 of `row` into cells
// 1 to 5 of `coefficientRow`; cell 0 is not written.
void copyCoefficients(const TextGrid& table, std::size_t row, TextGrid& coefficientRow);

// Coefficient `cell` (1 to 5) at pitch alpha between the upper and the lower
// bound row. Reads the upper angle, the lower angle, the upper value and the
// lower value, in this order; a text that is not a number raises the
// conversion error naming it.
double interpolateCell(double alpha, const TextGrid& upper, const TextGrid& lower,
                       std::size_t cell);

// The automatic interpolation at pitch alpha over a roof coefficient table:
// the last table row at or below alpha into `lower`, the row after it into
// `upper` (forEachRowAtOrBelow), then the coefficient row: cell 0 alpha,
// cells 1 to 5 interpolated between the bounds. A failure leaves what was
// written before it.
void interpolateRow(const TextGrid& table, double alpha, TextGrid& lower, TextGrid& upper,
                    TextGrid& coefficientRow);

} // namespace zarvo::schemes
