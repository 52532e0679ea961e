// Every load case of one building through the case service, the tables
// already read: the duopitch hall's ten cases and envelope, the canopy's
// three.
#include "app/data_folder.h"
#include "app/folder_tables.h"
#include "cases/load_cases.h"

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

namespace {

class NoSettings : public zarvo::SettingsStore {
public:
    std::string value(std::string_view) const override { return {}; }
};

// Built whole, not assigned field by field: GCC 12 at -O3 warns on the
// inlined assignments of short literals (a known false -Wrestrict).
zarvo::cases::CaseInput hall(std::string roof) {
    return {.roof = std::move(roof),
            .wind = 0,
            .qb0 = "0.43",
            .kr = "0.2343",
            .z0 = "1",
            .zmin = "10",
            .cdir = "1",
            .cseason = "1",
            .h = "8",
            .d = "20",
            .b = "48",
            .pitch = "15",
            .areaItem = 0,
            .loadedArea = "10",
            .blockageItem = 0,
            .blockage = "0.5",
            .coefficients = zarvo::cases::TablesAtPitch{},
            .cpi = {},
            .spacingDE = "6",
            .spacingABC = "6",
            .spacingFJ = "1.5",
            .correlation = false};
}

void runSet(benchmark::State& state, const std::string& roof, std::size_t expected) {
    NoSettings settings;
    zarvo::DataFolder folder(settings, ZARVO_DATA_DIR);
    zarvo::FolderTables tables(folder);
    const zarvo::cases::CaseInput building = hall(roof);
    std::size_t cases = 0;
    for (auto _ : state) {
        const zarvo::cases::LoadCaseSet set = zarvo::cases::loadCases(building, tables);
        cases = set.cases.size();
        benchmark::DoNotOptimize(set.envelope.data());
    }
    if (cases != expected) {
        state.SkipWithError("the set did not have its cases");
    }
}

void BM_LoadCasesDuopitchHall(benchmark::State& state) {
    runSet(state, "duopitch", 10);
}
BENCHMARK(BM_LoadCasesDuopitchHall)->Unit(benchmark::kMicrosecond);

void BM_LoadCasesMonopitchCanopy(benchmark::State& state) {
    runSet(state, "monopitch-canopy", 3);
}
BENCHMARK(BM_LoadCasesMonopitchCanopy)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
