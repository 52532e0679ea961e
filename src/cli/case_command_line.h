// The command line of calc, cases and profile: a case's options applied in
// order to the window's start-up texts, --exact, and --format (and --data
// for calc and cases).
#pragma once

#include "cli/case_inputs.h"
#include "cli/task_arguments.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo::cli {

struct CaseCommandLine {
    TaskArguments arguments; // as given, for --help and --version
    CaseInputs inputs;
    OutputFormat format = OutputFormat::Text;
    std::optional<std::string> data;
};

// `options` are the case options the command takes; --format always, and
// --data when `withData`. Throws UsageError.
CaseCommandLine parseCaseCommandLine(const std::vector<std::string>& args,
                                     std::vector<std::string_view> options, bool withData,
                                     std::string_view command);

} // namespace zarvo::cli
