// Coefficient tables made cell by cell from two shipped tables of the same
// layout: the table for a loaded area between 1 and 10 m² from a cpe,1 and
// a cpe,10 table, and a canopy's minimum table at a blockage between 0 and
// 1 from its tables at φ = 0 and φ = 1. The labels, pitches and unused
// columns come from the first table; the title names the area or blockage.
#pragma once

#include "core/errors.h"
#include "core/rounding.h"
#include "schemes/coefficient_table.h"

#include <string>
#include <string_view>

namespace zarvo::schemes {

inline constexpr std::string_view kAreaNotPositive =
    "Натоварената площ A трябва да е по-голяма от 0 m²";
inline constexpr std::string_view kBlockageOutOfRange =
    "Запълването φ под навеса трябва да е между 0 и 1";
inline constexpr std::string_view kTablesDoNotMatch =
    "Таблиците на коефициентите не съвпадат ред по ред: ";

// The loaded areas of the two shipped sets of building tables [m²].
inline constexpr double kSmallLoadedArea = 1;
inline constexpr double kStandardLoadedArea = 10;

// The cpe,1 workbook of a cpe,10 workbook ("roof angle 0 cpe10-min.xls" ->
// "roof angle 0 cpe1-min.xls"); a name without "cpe10" stays as it is.
std::string smallAreaTwin(std::string_view cpe10File);

// cpe for a loaded area of `area` m²: cpe,1 for A <= 1, cpe,10 for A >= 10,
// and between them round2(cpe,1 - (cpe,1 - cpe,10) * log10 A) in extended
// precision. A <= 0 raises kAreaNotPositive.
double loadedAreaCoefficient(double cpe1, double cpe10, double area,
                             Rounding rounding = Rounding::Steps);

// cp,net at blockage φ: round2(fi0 + φ * (fi1 - fi0)) in extended
// precision. φ outside 0..1 raises kBlockageOutOfRange.
double blockageCoefficient(double fi0, double fi1, double blockage,
                           Rounding rounding = Rounding::Steps);

// The table for `area` from the cpe,1 and cpe,10 tables; its title is the
// cpe,10 table's with "cpe,10" replaced by "cpe, A = <area> m²". Its cells
// are numbers, shown as texts (with 3 decimals in exact).
CoefficientTable loadedAreaTable(const CoefficientTable& cpe1, const CoefficientTable& cpe10,
                                 double area, Rounding rounding = Rounding::Steps);

// The minimum table at `blockage` from the tables at φ = 0 and φ = 1; its
// title is the φ = 0 table's with "φ=0" replaced by "φ=<blockage>".
CoefficientTable blockageTable(const CoefficientTable& fi0, const CoefficientTable& fi1,
                               double blockage, Rounding rounding = Rounding::Steps);

// A coefficient made from numbers as a table or a row shows it: as it
// stands by steps, rounded to 3 decimals in exact.
std::string coefficientText(double value, Rounding rounding);

} // namespace zarvo::schemes
