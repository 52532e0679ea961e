// The program's windows as main() builds them, for the GUI tests and the
// screenshot tool: the window models with the given prompts, and their Qt
// views, started up and shown.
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

#include <filesystem>

namespace zarvo::ui::testing {

class GuiSession {
public:
    // Settings come from the user's settings file (the tests point
    // XDG_CONFIG_HOME at a folder of their own); data from `dataFolder`.
    GuiSession(Prompts& prompts, const std::filesystem::path& dataFolder);

    Application app;
    HandlerRunner runner{app};
    MainWindow mainWindow{runner};
    LazyFrameWindow frameWindow{runner, &mainWindow};
    LazyLoadCasesWindow loadCasesWindow{runner, &mainWindow};
    SideWindows sideWindows{runner, &mainWindow};
    WindowCapture capture{mainWindow};
    ReportPrinter reportPrinter{mainWindow};
    IniFileSettings reportSettings{userSettingsFile()};
};

} // namespace zarvo::ui::testing
