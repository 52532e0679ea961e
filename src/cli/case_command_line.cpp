#include "cli/case_command_line.h"

namespace zarvo::cli {

CaseCommandLine parseCaseCommandLine(const std::vector<std::string>& args,
                                     std::vector<std::string_view> options, bool withData,
                                     std::string_view command) {
    options.push_back("format");
    if (withData) {
        options.push_back("data");
    }
    CaseCommandLine line;
    std::vector<std::string> given = args;
    const bool exact = takeSwitch(given, "exact");
    line.arguments = parseTaskArguments(given, options);
    const TaskArguments& parsed = line.arguments;
    if (parsed.help || parsed.version) {
        return line;
    }
    refuseWords(parsed, command, "options only");
    line.inputs = startupInputs();
    if (exact) {
        line.inputs.rounding = Rounding::Exact;
    }
    for (const auto& [name, value] : parsed.options) {
        if (name == "format") {
            line.format = outputFormat(value);
        } else if (name == "data") {
            line.data = value;
        } else {
            applyCaseOption(line.inputs, name, value);
        }
    }
    return line;
}

} // namespace zarvo::cli
