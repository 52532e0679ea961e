// A click on "II.Изчисление" in the main window, offscreen: the calculation
// handler and the refresh of every widget from the models; then the same
// with the window painted as the event loop paints it (the height changes
// between clicks, so that the results change); "Изчисли" of the wind-profile
// window with its chart, with and without painting; and a repaint of the whole
// window for scale.
#include "app/application.h"
#include "app/ini_settings.h"
#include "app/scripted_prompts.h"
#include "ui/assets.h"
#include "ui/frame_window.h"
#include "ui/handler_runner.h"
#include "ui/main_window.h"
#include "ui/program_look.h"
#include "ui/windprofile_window.h"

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
    // "Изчисли" of the wind-profile window, its table and chart refreshed.
    bool profileClick() { return runner_.run("TWindHeightForm", "BitBtn4Click"); }
    void setProfileVelocity(const char* text) { app_.windProfileModel().vb0Field.setText(text); }
    zarvo::ui::HandlerRunner& runner() { return runner_; }
    // As typing into the height field does.
    void setHeight(const char* text) { app_.mainModel().hField.setText(text); }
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

// The profile window shown beside the main one (not through its modal
// showing, which would wait for the user); the velocity changes between
// clicks so that every point of the chart moves.
void profileClicks(benchmark::State& state, bool paint) {
    Windows windows;
    zarvo::ui::WindProfileWindow profile(windows.runner(), &windows.mainWindow());
    profile.show();
    QApplication::processEvents();
    bool high = false;
    for (auto _ : state) {
        state.PauseTiming();
        windows.setProfileVelocity(high ? "30" : "26.23");
        high = !high;
        state.ResumeTiming();
        benchmark::DoNotOptimize(windows.profileClick());
        if (paint) {
            QApplication::processEvents();
        }
    }
    if (!windows.quiet()) {
        state.SkipWithError("the profile showed a box");
    }
}

void BM_WindProfileClickWithChartUpdate(benchmark::State& state) {
    profileClicks(state, false);
}
BENCHMARK(BM_WindProfileClickWithChartUpdate)->Unit(benchmark::kMillisecond);

void BM_WindProfileClickWithChartUpdateAndPaint(benchmark::State& state) {
    profileClicks(state, true);
}
BENCHMARK(BM_WindProfileClickWithChartUpdateAndPaint)->Unit(benchmark::kMillisecond);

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
