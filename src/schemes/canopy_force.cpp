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

double forceAt(const TextGrid& table, std::size_t row, std::optional<double> blockage) {
    if (!blockage) {
        return parseNumber(table.cell(kForceMaximumColumn, row));
    }
    return blockageCoefficient(parseNumber(table.cell(kForceNoBlockageColumn, row)),
                               parseNumber(table.cell(kForceFullBlockageColumn, row)), *blockage);
}

std::size_t rowOfPitch(const TextGrid& table, double angle) {
    for (std::size_t row = kFirstDataRow; row < table.rows(); ++row) {
        const std::string& pitch = table.cell(kAngleColumn, row);
        if (!pitch.empty() && parseNumber(pitch) == angle) {
            return row;
        }
    }
    throw UserError(std::string(kNoForceRow) + numberText(angle) + "°");
}

} // namespace

double interpolateForceCoefficient(const TextGrid& table, double alpha,
                                   std::optional<double> blockage) {
    checkTablePitch(table, alpha);
    std::optional<std::size_t> lower;
    forEachRowAtOrBelow(table, alpha, [&](std::size_t q) { lower = q; });
    if (!lower) {
        // No bound row: its empty pitch is read, as the coefficient row's is.
        return parseNumber(std::string_view{});
    }
    const std::size_t upper = *lower + 1;
    return interpolateCoefficient(
        alpha, parseNumber(table.cell(kAngleColumn, upper)), forceAt(table, upper, blockage),
        parseNumber(table.cell(kAngleColumn, *lower)), forceAt(table, *lower, blockage));
}

double forceCoefficientBetween(const TextGrid& table, double alpha, double lowerAngle,
                               double upperAngle, std::optional<double> blockage) {
    const std::size_t lower = rowOfPitch(table, lowerAngle);
    const std::size_t upper = rowOfPitch(table, upperAngle);
    return interpolateCoefficient(alpha, upperAngle, forceAt(table, upper, blockage), lowerAngle,
                                  forceAt(table, lower, blockage));
}

} // namespace zarvo::schemes
