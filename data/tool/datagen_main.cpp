// zarvo-datagen: turns the CSV source of one data workbook into its .xls
// file at build time, refusing a source that breaks the workbook's layout.
//
//   zarvo-datagen --layout coefficients|values SOURCE.csv BOOK.xls

#include "files/xls_writer.h"
#include "tool/csv_reader.h"
#include "tool/source_layout.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kUsage =
    "usage: zarvo-datagen --layout coefficients|values SOURCE.csv BOOK.xls";

struct Arguments {
    zarvo::datagen::SourceLayout layout;
    std::filesystem::path source;
    std::filesystem::path book;
};

std::optional<Arguments> parseArguments(int argc, char** argv) {
    std::optional<zarvo::datagen::SourceLayout> layout;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--layout" && i + 1 < argc) {
            layout = zarvo::datagen::layoutNamed(argv[++i]);
            if (!layout) {
                return std::nullopt;
            }
        } else if (arg.starts_with("--")) {
            return std::nullopt;
        } else {
            files.emplace_back(arg);
        }
    }
    if (!layout || files.size() != 2) {
        return std::nullopt;
    }
    return Arguments{*layout, files[0], files[1]};
}

} // namespace

int main(int argc, char** argv) {
    const auto args = parseArguments(argc, argv);
    if (!args) {
        std::cerr << kUsage << '\n';
        return 2;
    }
    try {
        const zarvo::TextGrid grid = zarvo::datagen::readCsvFile(args->source);
        const auto faults = zarvo::datagen::layoutFaults(grid, args->layout);
        if (!faults.empty()) {
            for (const auto& fault : faults) {
                std::cerr << "zarvo-datagen: " << args->source.string() << ": " << fault << '\n';
            }
            std::cerr << "zarvo-datagen: " << args->source.string() << ": not written, "
                      << faults.size() << " fault(s)\n";
            return 1;
        }
        if (args->book.has_parent_path()) {
            std::filesystem::create_directories(args->book.parent_path());
        }
        // The sheet is named as the workbook; the writer shortens a name
        // beyond the 31 characters a sheet name may have.
        zarvo::files::writeWorkbook(args->book, zarvo::files::SheetSource{grid},
                                    args->book.stem().string());
    } catch (const std::exception& error) {
        std::cerr << "zarvo-datagen: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
