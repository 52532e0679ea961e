#include "cli/task_arguments.h"

#include "app/ini_settings.h"
#include "app/shipped_data_folder.h"
#include "cli/options.h"
#include "cli/version.h"
#include "core/quoted_input.h"
#include "core/utf8_path.h"

#include <algorithm>
#include <system_error>

namespace zarvo::cli {

TaskArguments parseTaskArguments(const std::vector<std::string>& args,
                                 const std::vector<std::string_view>& accepted) {
    TaskArguments parsed;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // "-" is a word (standard input or output); after "--" every
        // argument is one, so that a file may be named "-x.csv".
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            parsed.words.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        const WrittenOption given = splitOption(arg);
        // "-h" is help, "--h" calc's height.
        if (given.written == "--help" || given.written == "--version" || arg == "-h") {
            if (given.value) {
                throw UsageError(given.written + " takes no value (see --help)");
            }
            (given.written == "--version" ? parsed.version : parsed.help) = true;
            continue;
        }
        if (std::find(accepted.begin(), accepted.end(), given.name) == accepted.end()) {
            throw UsageError("unknown option " + quotedInput(given.written) + " (see --help)");
        }
        if (given.value) {
            parsed.options.emplace_back(given.name, *given.value);
            continue;
        }
        if (i + 1 >= args.size()) {
            throw UsageError(given.written + " needs a value (see --help)");
        }
        parsed.options.emplace_back(given.name, args[++i]);
    }
    return parsed;
}

bool takeSwitch(std::vector<std::string>& args, std::string_view name) {
    const std::string written = "--" + std::string(name);
    bool taken = false;
    std::vector<std::string> kept;
    kept.reserve(args.size());
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--") {
            kept.insert(kept.end(), args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
            break;
        }
        if (args[i] == written) {
            taken = true;
            continue;
        }
        if (args[i].starts_with(written + "=")) {
            throw UsageError(written + " takes no value (see --help)");
        }
        kept.push_back(args[i]);
    }
    args = std::move(kept);
    return taken;
}

bool printHelpOrVersion(const TaskArguments& parsed, std::string_view help, std::ostream& out) {
    if (parsed.help) {
        out << help;
        return true;
    }
    if (parsed.version) {
        out << kVersionLine;
        return true;
    }
    return false;
}

void refuseWords(const TaskArguments& parsed, std::string_view command, std::string_view takes) {
    if (!parsed.words.empty()) {
        throw UsageError(quotedInput(parsed.words.front()) + ": " + std::string(command) +
                         " takes " + std::string(takes) + " (see --help)");
    }
}

OutputFormat outputFormat(const std::string& value) {
    if (value == "text") {
        return OutputFormat::Text;
    }
    if (value == "json") {
        return OutputFormat::Json;
    }
    if (value == "csv") {
        return OutputFormat::Csv;
    }
    throw UsageError("--format: text|json|csv, not " + quotedInput(value));
}

DataSource dataSource(const std::string* dataOption) {
    if (dataOption == nullptr) {
        return {std::make_unique<IniFileSettings>(userSettingsFile()),
                shippedDataFolder(executableFolder())};
    }
    const std::filesystem::path folder = pathFromUtf8(*dataOption);
    std::error_code error;
    if (folder.empty() || !std::filesystem::is_directory(folder, error)) {
        throw UsageError("--data: a folder of coefficient workbooks; there is no folder " +
                         quotedInput(*dataOption));
    }
    return {std::make_unique<EmptySettings>(), folder};
}

} // namespace zarvo::cli
