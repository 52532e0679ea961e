// One automatic interpolation ("I.Автоматична интерполация") on the start-up
// state: the duopitch roof at 0 degrees, which loads its "Min" workbook
// from the data folder before it searches the bounds and interpolates.
#include "app/data_folder.h"
#include "app/main_window_model.h"
#include "app/scripted_prompts.h"
#include "core/prompts.h"

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

namespace {

class NoSettings : public zarvo::SettingsStore {
public:
    std::string value(std::string_view) const override { return {}; }
};

void BM_AutomaticInterpolationDuopitch0(benchmark::State& state) {
    NoSettings settings;
    zarvo::DataFolder dataFolder(settings, ZARVO_DATA_DIR);
    zarvo::ScriptedPrompts prompts;
    zarvo::MainWindowModel form(prompts, dataFolder);
    form.schemeIndex = 2;

    for (auto _ : state) {
        zarvo::runHandler(prompts, [&] { form.interpolateAutomatically(); });
        benchmark::DoNotOptimize(form.roofCoefficientRow.cell(5, 0));
    }
    if (!prompts.records().empty() || form.roofCoefficientRow.cell(1, 0) != "-0.82" ||
        form.roofCoefficientRow.cell(5, 0) != "-0.9") {
        state.SkipWithError("the automatic interpolation did not give the start-up results");
    }
}
BENCHMARK(BM_AutomaticInterpolationDuopitch0)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
