#include "ui/program.h"

#include "app/ini_settings.h"
#include "app/shipped_data_folder.h"
#include "ui/splash.h"

#include <memory>

namespace zarvo::ui {

// The splash goes up before anything else is built.
Program::Program(Prompts& prompts)
    : splash_(showSplash()), app_(prompts, std::make_unique<IniFileSettings>(userSettingsFile()),
                                  shippedDataFolder(executableFolder())) {
    app_.mainModel().setScreenCapture(&capture_);
    app_.mainModel().setReportWriter(&reportPrinter_);
    app_.mainModel().setReportHeadingStore(&reportSettings_);
    app_.mainModel().setRoundingStore(&reportSettings_);
    // Showing the main window refreshes it; the other views refresh when
    // they are shown.
    app_.start();
    // The splash stays in front of the main window until its time is up.
    if (splash_) {
        splash_->raise();
    }
}

} // namespace zarvo::ui
