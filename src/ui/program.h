// The program as main() starts it: the splash, the window models with their
// settings and data folder, the Qt views, and the models' start-up, which
// shows the main window.
#pragma once

#include "app/application.h"
#include "app/ini_settings.h"
#include "ui/frame_window.h"
#include "ui/handler_runner.h"
#include "ui/load_cases_window.h"
#include "ui/main_window.h"
#include "ui/report_printer.h"
#include "ui/side_windows.h"
#include "ui/window_capture.h"

#include <QPointer>
#include <QSplashScreen>

namespace zarvo::ui {

class Program {
public:
    // Needs a QApplication with the program's look and assets.
    explicit Program(Prompts& prompts);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    MainWindow& mainWindow() { return mainWindow_; }

private:
    QPointer<QSplashScreen> splash_;
    Application app_;
    HandlerRunner runner_{app_};
    MainWindow mainWindow_{runner_};
    LazyFrameWindow frameWindow_{runner_, &mainWindow_};
    LazyLoadCasesWindow loadCasesWindow_{runner_, &mainWindow_};
    SideWindows sideWindows_{runner_, &mainWindow_};
    WindowCapture capture_{mainWindow_};
    ReportPrinter reportPrinter_{mainWindow_};
    // The report's heading is kept in the user's settings file.
    IniFileSettings reportSettings_{userSettingsFile()};
};

} // namespace zarvo::ui
