#include "gui_session.h"

#include "app/ini_settings.h"

#include <memory>

namespace zarvo::ui::testing {

GuiSession::GuiSession(Prompts& prompts, const std::filesystem::path& dataFolder)
    : app(prompts, std::make_unique<IniFileSettings>(userSettingsFile()), dataFolder) {
    app.mainModel().setScreenCapture(&capture);
    app.mainModel().setReportWriter(&reportPrinter);
    app.mainModel().setReportHeadingStore(&reportSettings);
    app.start();
}

} // namespace zarvo::ui::testing
