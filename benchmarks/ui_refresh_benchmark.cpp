// A click on "II.Изчисление" in the main window, offscreen: the calculation
// handler and the refresh of every widget from the models; then the same
// with the window painted as the event loop paints it (the height changes
// between clicks, so that the results change); and a repaint of the whole
// window for scale.
#include "app/application.h"
#include "app/ini_settings.h"
#include "app/scripted_prompts.h"
#include "ui/assets.h"
#include "ui/frame_window.h"
#include "ui/handler_runner.h"
#include "ui/main_window.h"
#include "ui/program_look.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The windows after start-up, with an interpolated roof row so that the
// calculation runs to its end.
class Windows {
public:
    Windows()
        : app_(prompts_, std::make_unique<zarvo::EmptySettings>(), ZARVO_DATA_DIR), runner_(app_),
          mainWindow_(runner_), frameWindow_(runner_, &mainWindow_) {
        app_.start();
        runner_.run("TForm1", "BitBtn9Click");
        QApplication::processEvents();
    }
    bool click() { return runner_.run("TForm1", "BitBtn4Click"); }
    // As typing into the height field does.
    void setHeight(const char* text) { app_.mainForm().h_Edit.setText(text); }
    zarvo::ui::MainWindow& mainWindow() { return mainWindow_; }
    bool quiet() const { return prompts_.records().empty(); }

private:
    zarvo::ScriptedPrompts prompts_;
    zarvo::Application app_;
    zarvo::ui::HandlerRunner runner_;
    zarvo::ui::MainWindow mainWindow_;
    zarvo::ui::FrameWindow frameWindow_;
};

void BM_CalculationClickRefresh(benchmark::State& state) {
    Windows windows;
    for (auto _ : state) {
        benchmark::DoNotOptimize(windows.click());
    }
    if (!windows.quiet()) {
        state.SkipWithError("the calculation showed a box");
    }
}
BENCHMARK(BM_CalculationClickRefresh)->Unit(benchmark::kMillisecond);

void BM_CalculationClickRefreshAndPaint(benchmark::State& state) {
    Windows windows;
    bool high = false;
    for (auto _ : state) {
        state.PauseTiming();
        windows.setHeight(high ? "8" : "6");
        high = !high;
        state.ResumeTiming();
        benchmark::DoNotOptimize(windows.click());
        QApplication::processEvents();
    }
    if (!windows.quiet()) {
        state.SkipWithError("the calculation showed a box");
    }
}
BENCHMARK(BM_CalculationClickRefreshAndPaint)->Unit(benchmark::kMillisecond);

void BM_WholeWindowRepaint(benchmark::State& state) {
    Windows windows;
    for (auto _ : state) {
        windows.mainWindow().repaint();
    }
}
BENCHMARK(BM_WholeWindowRepaint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Offscreen unless a display is asked for: the numbers should not depend
    // on an X server.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    zarvo::ui::applyProgramLook(app);
    zarvo::ui::initAssets();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
