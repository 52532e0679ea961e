// The arguments of a task command: named options with one value each, in
// the order given, the words without a name, --help and --version.
#pragma once

#include "app/data_folder.h"

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zarvo::cli {

struct TaskArguments {
    bool help = false;
    bool version = false;
    // Name without "--" ("-o" as "o"), and the value.
    std::vector<std::pair<std::string, std::string>> options;
    std::vector<std::string> words;
};

// Every option takes a value, in the next argument or after "=" in the same
// one (--h=6); "-" and every argument after "--" are words. Throws
// UsageError for a missing value and for a name not in `accepted` (nor
// "format", "data" when those are allowed).
TaskArguments parseTaskArguments(const std::vector<std::string>& args,
                                 const std::vector<std::string_view>& accepted);

// Takes every "--NAME" (a switch without a value) out of `args`, up to a
// "--" after which every argument is a word; true when there was one.
// Throws UsageError for "--NAME=VALUE".
bool takeSwitch(std::vector<std::string>& args, std::string_view name);

// Prints `help` for --help or the version line for --version and returns
// true; false when neither was given.
bool printHelpOrVersion(const TaskArguments& parsed, std::string_view help, std::ostream& out);

// Throws UsageError for the first word of a command that takes none:
// "'6': calc takes options only (see --help)".
void refuseWords(const TaskArguments& parsed, std::string_view command, std::string_view takes);

// The output form --format names: text, json or csv.
enum class OutputFormat { Text, Json, Csv };
OutputFormat outputFormat(const std::string& value);

// The folder the coefficient workbooks are read from, as the driver takes
// it: --data DIR (then no setting is read), else the shipped folder and the
// user's settings.
struct DataSource {
    std::unique_ptr<SettingsStore> settings;
    std::filesystem::path shipped;
};
DataSource dataSource(const std::string* dataOption);

} // namespace zarvo::cli
