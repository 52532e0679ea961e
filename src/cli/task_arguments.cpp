#include "cli/task_arguments.h"

#include "app/ini_settings.h"
#include "app/shipped_data_folder.h"
#include "cli/options.h"
#include "core/utf8_path.h"

#include <algorithm>
#include <system_error>

namespace zarvo::cli {

TaskArguments parseTaskArguments(const std::vector<std::string>& args,
                                 const std::vector<std::string_view>& accepted) {
    TaskArguments parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            parsed.help = true;
            continue;
        }
        if (arg.size() < 2 || arg[0] != '-') {
            parsed.words.push_back(arg);
            continue;
        }
        const std::string name = arg.substr(arg.starts_with("--") ? 2 : 1);
        if (std::find(accepted.begin(), accepted.end(), name) == accepted.end()) {
            throw UsageError("unknown option '" + arg + "' (see --help)");
        }
        if (i + 1 >= args.size()) {
            throw UsageError(arg + " needs a value (see --help)");
        }
        parsed.options.emplace_back(name, args[++i]);
    }
    return parsed;
}

void refuseWords(const TaskArguments& parsed, std::string_view command, std::string_view takes) {
    if (!parsed.words.empty()) {
        throw UsageError("'" + parsed.words.front() + "': " + std::string(command) + " takes " +
                         std::string(takes) + " (see --help)");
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
    throw UsageError("--format: text|json|csv, not '" + value + "'");
}

DataSource dataSource(const std::string* dataOption) {
    if (dataOption == nullptr) {
        return {std::make_unique<IniFileSettings>(userSettingsFile()),
                shippedDataFolder(executableFolder())};
    }
    const std::filesystem::path folder = pathFromUtf8(*dataOption);
    std::error_code error;
    if (folder.empty() || !std::filesystem::is_directory(folder, error)) {
        throw UsageError("--data: a folder of coefficient workbooks; there is no folder '" +
                         *dataOption + "'");
    }
    return {std::make_unique<EmptySettings>(), folder};
}

} // namespace zarvo::cli
