// zarvo-cli batch on a parametric study, as the README's example: one case
// a row, each with the automatic interpolation, both cpi, the frame's line
// loads and every result written as CSV; and with --cases, every load case
// of each hall. The coefficient workbooks are read once before the loop, as
// a batch reads them once. (benchmarks/run-all measures the peak memory of
// whole runs of zarvo-cli batch.)
#include "app/ini_settings.h"
#include "cli/batch_input.h"
#include "cli/batch_run.h"
#include "cli/coefficient_tables.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using zarvo::cli::BatchKind;
using zarvo::cli::BatchRow;

// Hall widths 12 to 30 m by 2 m, pitches 5 to 20 degrees by 1 degree, on
// the duopitch roof: 160 halls, at 0 and 90 degrees 320 cases.
std::vector<BatchRow> parametricStudy(const std::vector<const char*>& winds) {
    std::vector<BatchRow> rows;
    for (const char* wind : winds) {
        for (int width = 12; width <= 30; width += 2) {
            for (int pitch = 5; pitch <= 20; ++pitch) {
                std::vector<std::string> cells{"duopitch", std::to_string(width),
                                               std::to_string(pitch)};
                if (wind != nullptr) {
                    cells.insert(cells.begin() + 1, wind);
                }
                rows.push_back({cells, cells, {}});
            }
        }
    }
    return rows;
}

void runStudy(benchmark::State& state, BatchKind kind, const std::vector<std::string>& columns,
              const std::vector<BatchRow>& rows) {
    zarvo::cli::CoefficientTables tables(std::make_unique<zarvo::EmptySettings>(), ZARVO_DATA_DIR);
    zarvo::cli::BatchRows batch(columns, kind, tables);
    std::size_t failures = 0;
    std::ostringstream out;
    for (auto _ : state) {
        out.str({});
        for (const BatchRow& row : rows) {
            failures += batch.write(row, out) ? 0 : 1;
        }
        benchmark::DoNotOptimize(out.tellp());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(rows.size()));
    if (failures != 0) {
        state.SkipWithError("a case of the parametric study stopped");
    }
}

// Cases a second: each with both cpi.
void BM_BatchParametricStudy(benchmark::State& state) {
    runStudy(state, BatchKind::Calculations, {"roof", "wind", "d", "pitch"},
             parametricStudy({"0", "90"}));
}
BENCHMARK(BM_BatchParametricStudy)->Unit(benchmark::kMillisecond);

// batch --cases: halls a second, each with its ten load cases.
void BM_BatchLoadCases(benchmark::State& state) {
    runStudy(state, BatchKind::LoadCases, {"roof", "d", "pitch"}, parametricStudy({nullptr}));
}
BENCHMARK(BM_BatchLoadCases)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
