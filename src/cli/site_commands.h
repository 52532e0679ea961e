// The site's task commands: the wind profile over height, and the built-in
// tables of towns and terrain categories.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace zarvo::cli {

int runProfile(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int runTowns(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int runTerrains(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace zarvo::cli
