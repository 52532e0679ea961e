// The line --version prints for zarvo-cli and each of its commands.
#pragma once

#include <string_view>

namespace zarvo::cli {

// "zarvo-cli (Zarvo) 5.0.0" and a line break.
extern const std::string_view kVersionLine;

} // namespace zarvo::cli
