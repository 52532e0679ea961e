#include "schemes/coefficient_rows.h"

#include "core/number_text.h"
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

void interpolateRow(const TextGrid& table, double alpha, TextGrid& lower, TextGrid& upper,
                    TextGrid& coefficientRow) {
    forEachRowAtOrBelow(table, alpha, [&](std::size_t q) { copyBoundRow(table, q, lower); });
    forEachRowAtOrBelow(table, alpha, [&](std::size_t q) { copyBoundRow(table, q + 1, upper); });
    coefficientRow.setCell(0, 0, numberText(alpha));
    for (std::size_t k = 1; k <= kCoefficientCount; ++k) {
        coefficientRow.setCell(k, 0, numberText(interpolateCell(alpha, upper, lower, k)));
    }
}

} // namespace zarvo::schemes
