// "Записка (PDF)" in the program, offscreen: both internal pressure cases
// calculated on copies of the window, the pages laid out, the PDF written
// to a file; with and without the wind profile section.
#include "app/application.h"
#include "app/ini_settings.h"
#include "app/scripted_prompts.h"
#include "report/pdf_report_writer.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

void reportClicks(benchmark::State& state, bool profile) {
    zarvo::ScriptedPrompts prompts;
    zarvo::Application app(prompts, std::make_unique<zarvo::EmptySettings>(), ZARVO_DATA_DIR);
    zarvo::report::PdfReportWriter writer;
    app.start();
    app.mainModel().setReportWriter(&writer);
    app.mainModel().reportProfileChoice.setChecked(profile);
    app.run([&] { app.mainModel().interpolateAutomatically(); });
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
