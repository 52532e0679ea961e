// Runs a program as a child process and collects what it printed and its
// exit status.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace zarvo::test {

struct ProcessResult {
    int exitStatus = -1; // -1 when the process did not exit normally
    std::string out;
    std::string err;
};

// `environment` entries replace or add to the test's own environment; the
// program starts in `folder` when one is given. `program` is an absolute
// path.
ProcessResult runProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::map<std::string, std::string>& environment = {},
                         const std::string& input = {}, const std::string& folder = {});

} // namespace zarvo::test
