// The overall force coefficient cf of a canopy at its pitch, from the
// table "canopy single cf.xls" or "canopy double cf.xls": column C holds cf
// for every blockage (the maximum), D and E the minimum at φ = 0 and φ = 1.
#pragma once

#include "core/rounding.h"
#include "schemes/coefficient_table.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace zarvo::schemes {

inline constexpr std::size_t kForceMaximumColumn = 2;
inline constexpr std::size_t kForceNoBlockageColumn = 3;
inline constexpr std::size_t kForceFullBlockageColumn = 4;

// cf at pitch alpha between the same two rows the automatic interpolation
// takes for the coefficient row (forEachRowAtOrBelow), interpolated as a
// coefficient is. Without a blockage the maximum; with one, each bound's
// minimum at that blockage first (blockageCoefficient), then the pitch. A
// pitch below the table's first row leaves no bound: the conversion error
// of the empty text, as the coefficient row's interpolation then raises.
double interpolateForceCoefficient(const CoefficientTable& table, double alpha,
                                   std::optional<double> blockage,
                                   Rounding rounding = Rounding::Steps);

// cf at pitch alpha between the table's rows of the pitches `lowerAngle`
// and `upperAngle`, as the manual interpolation takes its two bound rows. A
// pitch the table has no row for raises kNoForceRow.
double forceCoefficientBetween(const CoefficientTable& table, double alpha, double lowerAngle,
                               double upperAngle, std::optional<double> blockage,
                               Rounding rounding = Rounding::Steps);

inline constexpr std::string_view kNoForceRow = "Таблицата на cf няма ред за ъгъл ";

} // namespace zarvo::schemes
