// The main window's toolbar buttons that open the side windows: the city
// table, the terrain picker, the wind profile, the help, the about window,
// the conversion table (all modal) and the interpolation calculator
// (non-modal).
#include "app/main_window_model.h"

#include "app/about_window_model.h"
#include "app/conversion_window_model.h"
#include "app/help_window_model.h"
#include "app/interpolation_window_model.h"
#include "app/terrain_window_model.h"
#include "app/towns_window_model.h"
#include "app/wind_profile_window_model.h"

#include <stdexcept>

namespace zarvo {

namespace {

// The application links every side window before any handler runs.
template <class Window> Window& linked(Window* window) {
    if (window == nullptr) {
        throw std::logic_error("the side windows are not linked to the main window");
    }
    return *window;
}

} // namespace

void MainWindowModel::openTownsWindow() {
    linked(sideWindows_.cities).show(ShowMode::Modal);
}

void MainWindowModel::openTerrainWindow() {
    linked(sideWindows_.terrain).show(ShowMode::Modal);
}

void MainWindowModel::openWindProfileWindow() {
    WindProfileWindowModel& profile = linked(sideWindows_.windProfile);
    profile.copySiteInputs(*this);
    profile.townLabel.setText(townLabel.text());
    profile.show(ShowMode::Modal);
}

void MainWindowModel::openHelpWindow() {
    linked(sideWindows_.help).show(ShowMode::Modal);
}

void MainWindowModel::openAboutWindow() {
    linked(sideWindows_.about).show(ShowMode::Modal);
}

void MainWindowModel::openConversionWindow() {
    linked(sideWindows_.conversion).show(ShowMode::Modal);
}

void MainWindowModel::openInterpolationWindow() {
    linked(sideWindows_.interpolation).show(ShowMode::Modeless);
}

} // namespace zarvo
