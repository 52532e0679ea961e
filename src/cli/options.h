// The command line of zarvo-cli: the options, and the steps in the order
// given, as written (their targets are checked against the windows later).
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace zarvo::cli {

// A command line that cannot be run: unknown option, missing argument,
// malformed step, unknown window, component or handler. Exit status 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct StepArgument {
    enum class Kind { Set, Answer, Do };
    Kind kind;
    std::string text; // what follows --set, --answer or --do
    int number = 0;   // 1 for the first step
};

struct Options {
    bool help = false;
    bool json = false;
    std::optional<std::filesystem::path> dataFolder;
    std::vector<StepArgument> steps;
};

// Throws UsageError. --data must name an existing folder.
Options parseOptions(const std::vector<std::string>& args);

// How a step is written back in messages: "--set TForm1.Edit4=18".
std::string describe(const StepArgument& step);

} // namespace zarvo::cli
