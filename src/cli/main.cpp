// zarvo-cli: the windows' models run without a display (see --help).
#include "cli/driver.h"
#include "cli/task_commands.h"

#include <exception>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    try {
        // "calc", "batch", ...: the task commands; options: the window driver.
        if (!args.empty() && zarvo::cli::isTaskCommand(args.front())) {
            return zarvo::cli::runTaskCommand(args, std::cout, std::cerr);
        }
        return zarvo::cli::runDriver(args, std::cout, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "zarvo-cli: " << e.what() << '\n';
        return 1;
    }
}
