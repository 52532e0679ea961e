#include "schemes/coefficient_rows.h"

#include "core/numbers.h"
#include "schemes/roof_interpolation.h"

namespace zarvo::schemes {

void copyBoundRow(const TextGrid& table, std::size_t row, TextGrid& boundRow) {
    for (std::size_t k = 0; k <= kCoefficientCount; ++k) {
        boundRow.setCell(k, 0, table.cell(kAngleColumn + k, row));
    }
}

void copyCoefficients(const TextGrid& table, std::size_t row, TextGrid& coefficientRow) {
    for (std::size_t k = 1; k <= kCoefficientCount; ++k) {
        coefficientRow.setCell(k, 0, table.cell(kAngleColumn + k, row));
    }
}

double interpolateCell(double alpha, const TextGrid& upper, const TextGrid& lower,
                       std::size_t cell) {
    const double upperAngle = parseNumber(upper.cell(0, 0));
    const double lowerAngle = parseNumber(lower.cell(0, 0));
    const double upperValue = parseNumber(upper.cell(cell, 0));
    const double lowerValue = parseNumber(lower.cell(cell, 0));
    return interpolateCoefficient(alpha, upperAngle, upperValue, lowerAngle, lowerValue);
}

} // namespace zarvo::schemes
