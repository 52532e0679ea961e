#include "cli/options.h"

#include "core/utf8_path.h"

#include <system_error>

namespace zarvo::cli {

Options parseOptions(const std::vector<std::string>& args) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            continue;
        }
        if (arg == "--json") {
            options.json = true;
            continue;
        }
        const auto argument = [&]() -> const std::string& {
            if (i + 1 >= args.size()) {
                throw UsageError(arg + " needs an argument");
            }
            return args[++i];
        };
        if (arg == "--data") {
            if (options.dataFolder) {
                throw UsageError("--data is given twice");
            }
            const std::filesystem::path folder = pathFromUtf8(argument());
            std::error_code error;
            if (folder.empty() || !std::filesystem::is_directory(folder, error)) {
                throw UsageError("--data " + folder.string() + ": no such folder");
            }
            options.dataFolder = folder;
            continue;
        }
        StepArgument step{};
        if (arg == "--set") {
            step.kind = StepArgument::Kind::Set;
        } else if (arg == "--answer") {
            step.kind = StepArgument::Kind::Answer;
        } else if (arg == "--do") {
            step.kind = StepArgument::Kind::Do;
        } else {
            throw UsageError("unknown argument '" + arg + "' (see --help)");
        }
        step.text = argument();
        step.number = static_cast<int>(options.steps.size()) + 1;
        options.steps.push_back(std::move(step));
    }
    return options;
}

std::string describe(const StepArgument& step) {
    switch (step.kind) {
    case StepArgument::Kind::Set:
        return "--set " + step.text;
    case StepArgument::Kind::Answer:
        return "--answer " + step.text;
    case StepArgument::Kind::Do:
        return "--do " + step.text;
    }
    return step.text;
}

} // namespace zarvo::cli
