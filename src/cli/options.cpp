#include "cli/options.h"

#include "core/quoted_input.h"
#include "core/utf8_path.h"

#include <system_error>

namespace zarvo::cli {

WrittenOption splitOption(const std::string& arg) {
    if (!arg.starts_with("--")) {
        return {arg.substr(arg.empty() ? 0 : 1), arg, std::nullopt};
    }
    const std::size_t equals = arg.find('=');
    if (equals == std::string::npos) {
        return {arg.substr(2), arg, std::nullopt};
    }
    return {arg.substr(2, equals - 2), arg.substr(0, equals), arg.substr(equals + 1)};
}

Options parseOptions(const std::vector<std::string>& args) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const WrittenOption given = splitOption(args[i]);
        const std::string& arg = given.written;
        const auto flag = [&](bool& set) {
            if (given.value) {
                throw UsageError(arg + " takes no value (see --help)");
            }
            set = true;
        };
        if (arg == "--help" || arg == "-h") {
            flag(options.help);
            continue;
        }
        if (arg == "--version") {
            flag(options.version);
            continue;
        }
        if (arg == "--json") {
            flag(options.json);
            continue;
        }
        const auto argument = [&]() -> const std::string& {
            if (given.value) {
                return *given.value;
            }
            if (i + 1 >= args.size()) {
                throw UsageError(arg + " needs an argument");
            }
            return args[++i];
        };
        if (arg == "--data") {
            if (options.dataFolder) {
                throw UsageError("--data is given twice");
            }
            const std::string& text = argument();
            const std::filesystem::path folder = pathFromUtf8(text);
            std::error_code error;
            if (folder.empty() || !std::filesystem::is_directory(folder, error)) {
                throw UsageError("--data " + quotedInput(text) + ": no such folder");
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
            throw UsageError("unknown argument " + quotedInput(args[i]) + " (see --help)");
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
