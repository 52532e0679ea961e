#include "cli/case_command_line.h"

namespace zarvo::cli {

CaseCommandLine parseCaseCommandLine(const std::vector<std::string>& args,
                                     std::vector<std::string_view> options, bool withData,
                                     std::string_view command) {
    options.push_back("format");
    if (withData) {
        options.push_back("data");
    }
    const TaskArguments parsed = parseTaskArguments(args, options);
    CaseCommandLine line;
    line.help = parsed.help;
    if (line.help) {
        return line;
    }
    refuseWords(parsed, command, "options only");
    line.inputs = startupInputs();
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
