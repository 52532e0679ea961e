#include "schemes/coefficient_rows.h"

#include "core/number_text.h"
#include "core/numbers.h"
#include "schemes/blended_tables.h"
#include "schemes/roof_interpolation.h"

#include <optional>

namespace zarvo::schemes {

void copyBoundRow(const CoefficientTable& table, std::size_t row, TextGrid& boundRow) {
    for (std::size_t k = 0; k <= kCoefficientCount; ++k) {
        boundRow.setCell(k, 0, table.text(kAngleColumn + k, row));
    }
}

void copyCoefficients(const CoefficientTable& table, std::size_t row, TextGrid& coefficientRow) {
    for (std::size_t k = 1; k <= kCoefficientCount; ++k) {
        coefficientRow.setCell(k, 0, table.text(kAngleColumn + k, row));
    }
}

std::array<double, kCoefficientCount> pickedCoefficients(const CoefficientTable& table,
                                                         std::size_t row) {
    std::array<double, kCoefficientCount> values{};
    for (std::size_t k = 1; k <= kCoefficientCount; ++k) {
        values[k - 1] = table.number(kAngleColumn + k, row);
    }
    return values;
}

double interpolateCell(double alpha, const TextGrid& upper, const TextGrid& lower, std::size_t cell,
                       Rounding rounding) {
    const double upperAngle = parseNumber(upper.cell(0, 0));
    const double lowerAngle = parseNumber(lower.cell(0, 0));
    const double upperValue = parseNumber(upper.cell(cell, 0));
    const double lowerValue = parseNumber(lower.cell(cell, 0));
    return interpolateCoefficient(alpha, upperAngle, upperValue, lowerAngle, lowerValue, rounding);
}

std::array<double, kCoefficientCount> interpolateRow(const CoefficientTable& table, double alpha,
                                                     TextGrid& lower, TextGrid& upper,
                                                     TextGrid& coefficientRow, Rounding rounding) {
    std::optional<std::size_t> lowerRow;
    forEachRowAtOrBelow(table, alpha, [&](std::size_t q) {
        copyBoundRow(table, q, lower);
        lowerRow = q;
    });
    std::optional<std::size_t> upperRow;
    if (lowerRow) {
        upperRow = *lowerRow + 1;
        copyBoundRow(table, *upperRow, upper);
    }
    // A bound the search found is read from the table's numbers; one it
    // did not find keeps the texts its row had.
    const auto bound = [&](const std::optional<std::size_t>& row, const TextGrid& texts,
                           std::size_t cell) {
        return row ? table.number(kAngleColumn + cell, *row) : parseNumber(texts.cell(cell, 0));
    };
    coefficientRow.setCell(0, 0, numberText(alpha));
    std::array<double, kCoefficientCount> values{};
    for (std::size_t k = 1; k <= kCoefficientCount; ++k) {
        const double upperAngle = bound(upperRow, upper, 0);
        const double lowerAngle = bound(lowerRow, lower, 0);
        const double upperValue = bound(upperRow, upper, k);
        const double lowerValue = bound(lowerRow, lower, k);
        values[k - 1] =
            interpolateCoefficient(alpha, upperAngle, upperValue, lowerAngle, lowerValue, rounding);
        coefficientRow.setCell(k, 0, coefficientText(values[k - 1], rounding));
    }
    return values;
}

} // namespace zarvo::schemes
