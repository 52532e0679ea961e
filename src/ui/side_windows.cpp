#include "ui/side_windows.h"

#include "app/application.h"
#include "ui/about_window.h"
#include "ui/cities_window.h"
#include "ui/conversion_window.h"
#include "ui/help_window.h"
#include "ui/interpolation_window.h"
#include "ui/terrain_window.h"
#include "ui/windprofile_window.h"

namespace zarvo::ui {

SideWindows::SideWindows(HandlerRunner& runner, QWidget* mainWindow)
    : runner_(runner), parent_(mainWindow) {
    Application& app = runner_.application();
    // One line per window: its view class and its model.
    add<AboutWindow>(app.aboutModel());
    add<TerrainWindow>(app.terrainModel());
    add<CitiesWindow>(app.townsModel());
    add<HelpWindow>(app.helpModel());
    add<InterpolationWindow>(app.interpolationModel());
    add<ConversionWindow>(app.conversionModel());
    add<WindProfileWindow>(app.windProfileModel());
    for (const auto& entry : entries_) {
        listen(*entry);
    }
}

SideWindows::~SideWindows() {
    for (const auto& entry : entries_) {
        entry->form->setShowListener({});
    }
}

void SideWindows::listen(Entry& entry) {
    entry.form->setShowListener([this, &entry](Form&, ShowMode mode) {
        if (!entry.view) {
            entry.view = entry.make();
        }
        entry.view->showAs(mode);
    });
}

SideWindow* SideWindows::view(std::string_view formName) const {
    for (const auto& entry : entries_) {
        if (entry->form->name() == formName) {
            return entry->view.get();
        }
    }
    return nullptr;
}

} // namespace zarvo::ui
