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
    bool version = false;
    bool json = false;
    std::optional<std::filesystem::path> dataFolder;
    std::vector<StepArgument> steps;
};

// An option as written: "--data=DIR" is the option "data" written "--data"
// with the value "DIR"; "--data" alone has its value in the next argument;
// "-o" is "o" written "-o" (a value after "=" is read in long names only).
struct WrittenOption {
    std::string name;
    std::string written;
    std::optional<std::string> value;
};
WrittenOption splitOption(const std::string& arg);

// Throws UsageError. --data must name an existing folder. A value may follow
// its option after "=" (--data=DIR, --set=WINDOW.NAME=TEXT).
Options parseOptions(const std::vector<std::string>& args);

// How a step is written back in messages: "--set WINDOW.NAME=TEXT".
std::string describe(const StepArgument& step);

} // namespace zarvo::cli
