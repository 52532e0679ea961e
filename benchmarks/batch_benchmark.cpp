// zarvo-cli batch on a parametric study, as the README's example: one case
// a row, each with the automatic interpolation, both cpi, the frame's line
// loads and every result written as CSV; the coefficient workbooks are read
// once before the loop, as a batch reads them once.
#include "app/ini_settings.h"
#include "cli/batch_run.h"
#include "cli/coefficient_tables.h"
#include "core/number_text.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>

namespace {

// Hall widths 12 to 30 m by 2 m, pitches 5 to 20 degrees by 1 degree, on
// the duopitch roof at 0 and 90 degrees: 320 cases.
zarvo::TextGrid parametricStudy() {
    zarvo::TextGrid grid(4, 1);
    grid.setCell(0, 0, "roof");
    grid.setCell(1, 0, "wind");
    grid.setCell(2, 0, "d");
    grid.setCell(3, 0, "pitch");
    std::size_t row = 1;
    for (const char* wind : {"0", "90"}) {
        for (int width = 12; width <= 30; width += 2) {
            for (int pitch = 5; pitch <= 20; ++pitch) {
                grid.setCell(0, row, "duopitch");
                grid.setCell(1, row, wind);
                grid.setCell(2, row, std::to_string(width));
                grid.setCell(3, row, std::to_string(pitch));
                ++row;
            }
        }
    }
    return grid;
}

void BM_BatchParametricStudy(benchmark::State& state) {
    zarvo::cli::CoefficientTables tables(std::make_unique<zarvo::EmptySettings>(), ZARVO_DATA_DIR);
    const zarvo::TextGrid cases = parametricStudy();
    const auto caseCount = static_cast<std::int64_t>(cases.rows() - 1);
    std::size_t failures = 0;
    std::ostringstream out;
    for (auto _ : state) {
        out.str({});
        failures += zarvo::cli::runCases(cases, tables, out);
        benchmark::DoNotOptimize(out.tellp());
    }
    state.SetItemsProcessed(state.iterations() * caseCount);
    if (failures != 0) {
        state.SkipWithError("a case of the parametric study stopped");
    }
}
BENCHMARK(BM_BatchParametricStudy)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
