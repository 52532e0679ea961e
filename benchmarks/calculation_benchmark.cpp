// One calculation run ("II.Изчисление") on the start-up state: the duopitch
// roof at 0 degrees with an interpolated roof coefficient row.
#include "app/data_folder.h"
#include "app/main_window_model.h"
#include "app/scripted_prompts.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <string_view>

namespace {

class NoSettings : public zarvo::SettingsStore {
public:
    std::string value(std::string_view) const override { return {}; }
};

void BM_CalculationRunDuopitch0(benchmark::State& state) {
    NoSettings settings;
    zarvo::DataFolder dataFolder(settings, ".");
    zarvo::ScriptedPrompts prompts;
    zarvo::MainWindowModel form(prompts, dataFolder);

    // What start-up and the automatic interpolation leave behind.
    form.schemeIndex = 2;
    constexpr std::array<std::string_view, 5> wallRow{"-1.2", "-0.8", "-0.5", "0.8", "-0.7"};
    for (std::size_t c = 0; c < wallRow.size(); ++c) {
        form.wallCoefficients.setCell(c, 0, std::string(wallRow[c]));
    }
    constexpr std::array<std::string_view, 6> roofRow{"15", "-0.9", "-0.8", "-0.3", "-0.4", "-1"};
    for (std::size_t c = 0; c < roofRow.size(); ++c) {
        form.roofCoefficientRow.setCell(c, 0, std::string(roofRow[c]));
    }

    for (auto _ : state) {
        form.calculate();
        benchmark::DoNotOptimize(form.frameTable.cell(1, 10));
    }
    // A run that failed would measure nothing worth reporting.
    if (!prompts.records().empty() || form.resultsGrid.cell(5, 2) != "0.5" ||
        form.duopitch0PressureJ.text() != "-0.35") {
        state.SkipWithError("the calculation run did not give the start-up results");
    }
}
BENCHMARK(BM_CalculationRunDuopitch0)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
