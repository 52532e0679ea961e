// zarvo-cli as a whole: command line in, state out, exit status back.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace zarvo {
class ReportWriter;
}

namespace zarvo::cli {

// Exit status: 0 when no step raised a message box or an error, 1 when one
// did, 2 for a command line that cannot be run (nothing is run then). The
// calculation report is made by `reportWriter`; without one it cannot be.
int runDriver(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
              ReportWriter* reportWriter = nullptr);

} // namespace zarvo::cli
