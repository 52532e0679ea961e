// The pitches the automatic interpolation answers for. EN 1991-1-4 gives no
// coefficient outside its tables, and a pitched roof flatter than 5° takes
// the flat roof's data (Table 7.4a, note 2): interpolating between the -5°
// and +5° rows would give a third too little suction.
#pragma once

#include "schemes/coefficient_table.h"
#include "schemes/scheme_catalogue.h"

#include <string>
#include <string_view>

namespace zarvo::schemes {

// The pitch below which a duopitch roof (|α| < 5°) or a monopitch roof
// (α < 5°) is calculated as a flat one.
inline constexpr double kFlatPitch = 5.0;

// "При |α| < 5° покривът се изчислява като плосък: изберете „Плосък покрив 0“"
// (or "+90" for the schemes with the plan turned).
std::string flatRoofMessage(const Scheme& scheme);

// Throws UserError with flatRoofMessage when a pitched roof scheme is given
// a pitch its tables must not answer for; the flat roofs and the canopies
// pass.
void checkPitchedRoof(const Scheme& scheme, double alpha);

// Throws UserError "Таблицата е за α от {first}° до {last}°" when alpha lies
// outside the angles of the table's first and last interpolated rows (rows
// 2 and R - 2). A table too short for the interpolation is not checked: the
// interpolation itself stops on its empty bound.
void checkTablePitch(const CoefficientTable& table, double alpha);

// The automatic interpolation's checks for a scheme: checkPitchedRoof, then
// checkTablePitch. A flat roof's table has no pitches to check.
void checkInterpolationPitch(const Scheme& scheme, const CoefficientTable& table, double alpha);

} // namespace zarvo::schemes
