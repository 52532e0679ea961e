// The wind profile's texts, made once for the window and the command line
// as the profile's rounding shows them.
#pragma once

#include "core/rounding.h"
#include "sitewind/wind_profile.h"

#include <array>
#include <string>

namespace zarvo::cases {

// cr, Iv, qb, ce and qp of one row.
std::array<std::string, 5> profileRowTexts(const sitewind::ProfileRow& row, Rounding rounding);

} // namespace zarvo::cases
