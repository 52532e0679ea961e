#include "cli/version.h"

namespace zarvo::cli {

const std::string_view kVersionLine = "zarvo-cli (Zarvo) " ZARVO_VERSION "\n";

} // namespace zarvo::cli
