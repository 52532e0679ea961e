// zarvo-cli: the windows' models run without a display (see --help).
#include "cli/driver.h"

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
