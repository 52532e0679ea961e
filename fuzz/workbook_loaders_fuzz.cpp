// Any file where the program reads a workbook: the first byte picks the
// loader (the reader alone, the roof coefficient table the main window loads
// and interpolates from, the conversion table), the second the table rows
// the user picks, the rest is the file.
#include "app/application.h"
#include "app/ini_settings.h"
#include "app/scripted_prompts.h"
#include "files/xls_reader.h"
#include "fuzz_support.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using namespace zarvo;

// Every cell's text (number formats, dates and formula results included)
// is UTF-8, and there is a size for every column and row of the grid.
void readerAlone(const std::filesystem::path& file) {
    fuzz::runExpectingUserErrorsOnly("reader", [&] {
        const files::LoadedSheet sheet = files::readFirstWorksheet(file);
        const TextGrid& grid = sheet.texts;
        for (std::size_t r = 0; r < grid.rows(); ++r) {
            for (std::size_t c = 0; c < grid.cols(); ++c) {
                fuzz::checkUtf8("cell", grid.cell(c, r));
            }
        }
        if (sheet.sizes.columnWidths.size() != grid.cols() ||
            sheet.sizes.rowHeights.size() != grid.rows()) {
            std::fprintf(stderr, "reader: sizes for %zu columns and %zu rows of a %zu x %zu grid\n",
                         sheet.sizes.columnWidths.size(), sheet.sizes.rowHeights.size(),
                         grid.cols(), grid.rows());
            std::abort();
        }
    });
}

// The folder holds only the fuzzed file, under the name the loader asks for.
std::unique_ptr<Application> programOver(ScriptedPrompts& prompts) {
    return std::make_unique<Application>(prompts, std::make_unique<EmptySettings>(),
                                         fuzz::workFolder());
}

// `rows` picks the rows the user takes as bounds.
void coefficientTable(std::uint8_t rows, const std::uint8_t* data, std::size_t size) {
    fuzz::writeInput("roof angle 0 cpe10.xls", data, size);
    ScriptedPrompts prompts;
    const auto app = programOver(prompts);
    MainWindowModel& main = app->mainModel();
    fuzz::runExpectingUserErrorsOnly("coefficient table", [&] { main.start(); });
    // Every way the table is read: the bounds by hand, the flat-roof pick,
    // both interpolations, then the calculation from what they wrote.
    main.roofCoefficientTable.setRow(rows % 16U);
    fuzz::runExpectingUserErrorsOnly("upper bound", [&] { main.chooseUpperBound(); });
    main.roofCoefficientTable.setRow(rows / 16U);
    fuzz::runExpectingUserErrorsOnly("lower bound", [&] { main.chooseLowerBound(); });
    fuzz::runExpectingUserErrorsOnly("manual interpolation", [&] { main.interpolateManually(); });
    fuzz::runExpectingUserErrorsOnly("flat roof row", [&] { main.chooseFlatRoofRow(); });
    fuzz::runExpectingUserErrorsOnly("automatic interpolation",
                                     [&] { main.interpolateAutomatically(); });
    fuzz::runExpectingUserErrorsOnly("calculation", [&] { main.calculate(); });
}

void conversionTable(const std::uint8_t* data, std::size_t size) {
    fuzz::writeInput("qb0-vb.xls", data, size);
    ScriptedPrompts prompts;
    const auto app = programOver(prompts);
    fuzz::runExpectingUserErrorsOnly("conversion table", [&] { app->conversionModel().start(); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const std::uint8_t* file = data + 2;
    const std::size_t fileSize = size - 2;
    switch (data[0] % 3) {
    case 0:
        readerAlone(fuzz::writeInput("any.xls", file, fileSize));
        break;
    case 1:
        coefficientTable(data[1], file, fileSize);
        break;
    default:
        conversionTable(file, fileSize);
        break;
    }
    return 0;
}
