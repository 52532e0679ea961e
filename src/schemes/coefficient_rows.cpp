#include "schemes/coefficient_rows.h"

#include "core/number_text.h"
#include "core/numbers.h"
#include "schemes/blended_tables.h"
#include "schemes/roof_interpolation.h"

#include <optional>

namespace zarvo::schemes {

double BoundRow::number(std::size_t cell) const {
    return numbers.at(cell) ? *numbers[cell] : parseNumber(texts.cell(cell, 0));
}

void copyBoundRow(const CoefficientTable& table, std::size_t row, BoundRow& boundRow) {
    for (std::size_t k = 0; k <= kCoefficientCount; ++k) {
        boundRow.texts.setCell(k, 0, table.text(kAngleColumn + k, row));
        boundRow.numbers[k] = table.numberAt(kAngleColumn + k, row);
    }
}

void copyCoefficients(const CoefficientTable& table, std::size_t row, TextGrid& coefficientRow) {
    for (std::size_t k = 1; k <= kCoefficientCount; ++k) {
        coefficientRow.setCell(k, 0, table.text(kAngleColumn + k, row));
    }
}

double interpolateCell(double alpha, const BoundRow& upper, const BoundRow& lower, std::size_t cell,
                       Rounding rounding) {
    const double upperAngle = upper.number(0);
    const double lowerAngle = lower.number(0);
    const double upperValue = upper.number(cell);
    const double lowerValue = lower.number(cell);
    return interpolateCoefficient(alpha, upperAngle, upperValue, lowerAngle, lowerValue, rounding);
}

std::array<double, kCoefficientCount> interpolateRow(const CoefficientTable& table, double alpha,
                                                     BoundRow& lower, BoundRow& upper,
                                                     TextGrid& coefficientRow, Rounding rounding) {
    std::optional<std::size_t> lowerRow;
    forEachRowAtOrBelow(table, alpha, [&](std::size_t q) {
        copyBoundRow(table, q, lower);
        lowerRow = q;
    });
    if (lowerRow) {
        copyBoundRow(table, *lowerRow + 1, upper);
    }
    coefficientRow.setCell(0, 0, numberText(alpha));
    std::array<double, kCoefficientCount> values{};
    for (std::size_t k = 1; k <= kCoefficientCount; ++k) {
        values[k - 1] = interpolateCell(alpha, upper, lower, k, rounding);
        coefficientRow.setCell(k, 0, coefficientText(values[k - 1], rounding));
    }
    return values;
}

} // namespace zarvo::schemes
