// zarvo-cli: the windows' models run without a display (see --help).
#include "cli/driver.h"
#include "cli/task_commands.h"

#ifdef ZARVO_WITH_REPORT
#include "report/pdf_report_writer.h"
#endif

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
#ifdef ZARVO_WITH_REPORT
        zarvo::report::OffscreenReportWriter reportWriter;
        return zarvo::cli::runDriver(args, std::cout, std::cerr, &reportWriter);
#else
        return zarvo::cli::runDriver(args, std::cout, std::cerr);
#endif
    } catch (const std::exception& e) {
        std::cerr << "zarvo-cli: " << e.what() << '\n';
        return 1;
    }
}
