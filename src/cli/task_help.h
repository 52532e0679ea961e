// The --help texts of the task commands.
#pragma once

#include <string_view>

namespace zarvo::cli {

extern const std::string_view kCalcHelp;
extern const std::string_view kCasesHelp;
extern const std::string_view kBatchHelp;
extern const std::string_view kProfileHelp;
extern const std::string_view kTownsHelp;
extern const std::string_view kTerrainsHelp;

} // namespace zarvo::cli
