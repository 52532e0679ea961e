// "Записка (PDF)" in the program, offscreen: both internal pressure cases
// calculated on copies of the window, the pages laid out, the PDF written
// to a file; for the note of every scheme, and with the wind profile
// section.
#include "app/application.h"
#include "app/ini_settings.h"
#include "app/main_names.h"
#include "app/main_window_model.h"
#include "app/scripted_prompts.h"
#include "report/pdf_report_writer.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

// `scheme`: the scheme's button, 1 to 9; 0 keeps the start-up's scheme.
void reportClicks(benchmark::State& state, bool profile, int scheme = 0) {
    zarvo::ScriptedPrompts prompts;
    zarvo::Application app(prompts, std::make_unique<zarvo::EmptySettings>(), ZARVO_DATA_DIR);
    zarvo::report::PdfReportWriter writer;
    app.start();
    zarvo::MainWindowModel& window = app.mainModel();
    window.setReportWriter(&writer);
    window.reportProfileChoice.setChecked(profile);
    window.reportObjectField.setText("Складова база с административна сграда, гр. Варна");
    window.reportAuthorField.setText("инж. Петрова");
    window.reportCheckerField.setText("инж. Иванов");
    if (scheme > 0) {
        app.run([&] { window.selectScheme(zarvo::schemes::schemeOfButton(scheme)); });
    }
    // The flat roofs pick their table's row, the others interpolate.
    const bool flat = scheme == 1 || scheme == 2;
    app.run([&] { flat ? window.chooseFlatRoofRow() : window.interpolateAutomatically(); });
    const std::string file =
        (std::filesystem::temp_directory_path() / "zarvo-report-benchmark.pdf").string();
    for (auto _ : state) {
        // A new file each time: no question before it is written.
        state.PauseTiming();
        std::filesystem::remove(file);
        prompts.queueAnswer(file);
        state.ResumeTiming();
        benchmark::DoNotOptimize(app.run([&] { app.mainModel().writePdfReport(); }));
    }
    std::filesystem::remove(file);
    for (const zarvo::PromptRecord& record : prompts.records()) {
        if (record.kind != zarvo::PromptRecord::Kind::SaveDialog) {
            state.SkipWithError(("the report showed a box: " + record.text).c_str());
            break;
        }
    }
}

void BM_PdfReport(benchmark::State& state) {
    reportClicks(state, false);
}
BENCHMARK(BM_PdfReport)->Unit(benchmark::kMillisecond);

void BM_PdfReportOfScheme(benchmark::State& state) {
    reportClicks(state, false, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_PdfReportOfScheme)->ArgName("scheme")->DenseRange(1, 9)->Unit(benchmark::kMillisecond);

void BM_PdfReportWithWindProfile(benchmark::State& state) {
    reportClicks(state, true);
}
BENCHMARK(BM_PdfReportWithWindProfile)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
