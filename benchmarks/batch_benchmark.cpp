// zarvo-cli batch on a parametric study, as the README's example: one case
// a row, each with the automatic interpolation, both cpi, the frame's line
// loads and every result written as CSV; the coefficient workbooks are read
// once before the loop, as a batch reads them once.
#include "app/ini_settings.h"
#include "cli/batch_input.h"
#include "cli/batch_run.h"
#include "cli/coefficient_tables.h"
#include "core/number_text.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Hall widths 12 to 30 m by 2 m, pitches 5 to 20 degrees by 1 degree, on
// the duopitch roof at 0 and 90 degrees: 320 cases.
zarvo::cli::BatchCases parametricStudy() {
    zarvo::cli::BatchCases cases;
    cases.columns = {"roof", "wind", "d", "pitch"};
    for (const char* wind : {"0", "90"}) {
        for (int width = 12; width <= 30; width += 2) {
            for (int pitch = 5; pitch <= 20; ++pitch) {
                std::vector<std::string> cells{"duopitch", wind, std::to_string(width),
                                               std::to_string(pitch)};
                cases.rows.push_back({cells, cells});
            }
        }
    }
    return cases;
}

void BM_BatchParametricStudy(benchmark::State& state) {
    zarvo::cli::CoefficientTables tables(std::make_unique<zarvo::EmptySettings>(), ZARVO_DATA_DIR);
    const zarvo::cli::BatchCases cases = parametricStudy();
    const auto caseCount = static_cast<std::int64_t>(cases.rows.size());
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
