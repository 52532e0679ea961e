#include "schemes/canopy_force.h"

#include "core/errors.h"
#include "core/number_text.h"
#include "core/numbers.h"
#include "schemes/blended_tables.h"
#include "schemes/pitch_limits.h"
#include "schemes/roof_interpolation.h"

#include <string>
#include <string_view>

namespace zarvo::schemes {

namespace {

double forceAt(const CoefficientTable& table, std::size_t row, std::optional<double> blockage,
               Rounding rounding) {
    if (!blockage) {
        return table.number(kForceMaximumColumn, row);
    }
    return blockageCoefficient(table.number(kForceNoBlockageColumn, row),
                               table.number(kForceFullBlockageColumn, row), *blockage, rounding);
}

std::size_t rowOfPitch(const CoefficientTable& table, double angle) {
    for (std::size_t row = kFirstDataRow; row < table.rows(); ++row) {
        if (!table.text(kAngleColumn, row).empty() && table.number(kAngleColumn, row) == angle) {
            return row;
        }
    }
    throw UserError(std::string(kNoForceRow) + numberText(angle) + "°");
}

} // namespace

double interpolateForceCoefficient(const CoefficientTable& table, double alpha,
                                   std::optional<double> blockage, Rounding rounding) {
    checkTablePitch(table, alpha);
    std::optional<std::size_t> lower;
    forEachRowAtOrBelow(table, alpha, [&](std::size_t q) { lower = q; });
    if (!lower) {
        // No bound row: its empty pitch is read, as the coefficient row's is.
        return parseNumber(std::string_view{});
    }
    const std::size_t upper = *lower + 1;
    return interpolateCoefficient(
        alpha, table.number(kAngleColumn, upper), forceAt(table, upper, blockage, rounding),
        table.number(kAngleColumn, *lower), forceAt(table, *lower, blockage, rounding), rounding);
}

double forceCoefficientBetween(const CoefficientTable& table, double alpha, double lowerAngle,
                               double upperAngle, std::optional<double> blockage,
                               Rounding rounding) {
    const std::size_t lower = rowOfPitch(table, lowerAngle);
    const std::size_t upper = rowOfPitch(table, upperAngle);
    return interpolateCoefficient(alpha, upperAngle, forceAt(table, upper, blockage, rounding),
                                  lowerAngle, forceAt(table, lower, blockage, rounding), rounding);
}

} // namespace zarvo::schemes
