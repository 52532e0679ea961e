// The text of zarvo-cli --help.
#pragma once

#include <string_view>

namespace zarvo::cli {

extern const std::string_view kHelpText;

} // namespace zarvo::cli
