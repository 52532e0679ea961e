// Roof coefficients by pitch: the linear interpolation between two bound
// rows and the search of the automatic interpolation for those rows.
#pragma once

#include "core/rounding.h"
#include "schemes/coefficient_table.h"

#include <cstddef>
#include <functional>

namespace zarvo::schemes {

// Layout of a roof coefficient table: rows 0 and 1 are headings; column 0
// holds row labels, column 1 the pitch in whole degrees, columns 2 to 6 the
// five coefficients.
inline constexpr std::size_t kFirstDataRow = 2;
inline constexpr std::size_t kAngleColumn = 1;
inline constexpr std::size_t kFirstCoefficientColumn = 2;
inline constexpr std::size_t kCoefficientCount = 5;

// round2(((alpha - upperAngle) * (lowerValue - upperValue)) / (lowerAngle - upperAngle)
//        + upperValue), in extended precision and in exactly this order, so
// near-tie results round as the tables' users expect. Equal angles raise the
// floating-point division error.
double interpolateCoefficient(double alpha, double upperAngle, double upperValue, double lowerAngle,
                              double lowerValue, Rounding rounding = Rounding::Steps);

// One pass of the automatic interpolation's bound search: for the rows q
// from 2 while q < R - 2 (R the table's row count), in order, calls
// visit(q) for every row whose angle, read as a whole number, does not
// exceed alpha. Rows R - 2 and R - 1 are never read. A table of fewer than
// five rows has no row to test. An angle that is not a whole number raises
// the conversion error at its row, after the earlier rows were visited.
void forEachRowAtOrBelow(const CoefficientTable& table, double alpha,
                         const std::function<void(std::size_t row)>& visit);

} // namespace zarvo::schemes
