// zarvo-cli cases: every load case of one building or canopy and the
// envelope per zone, from calc's options less the ones the set decides.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace zarvo::cli {

int runLoadCases(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace zarvo::cli
