// The main window's toolbar buttons that open the side windows: the city
// table, the terrain picker, the wind profile, the help, the about window,
// the conversion table (all modal) and the interpolation calculator
// (non-modal).
#include "app/main_form.h"

#include "app/about_form.h"
#include "app/cities_form.h"
#include "app/conversion_form.h"
#include "app/help_form.h"
#include "app/interpol_form.h"
#include "app/terrain_form.h"
#include "app/windheight_form.h"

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

void TForm1::AdvToolBarButton10Click() {
    linked(sideWindows_.cities).show(ShowMode::Modal);
}

void TForm1::AdvToolBarButton11Click() {
    linked(sideWindows_.terrain).show(ShowMode::Modal);
}

void TForm1::AdvToolBarButton19Click() {
    TWindHeightForm& profile = linked(sideWindows_.windProfile);
    profile.copySiteInputs(*this);
    profile.CityLabel.setText(CityLabel.text());
    profile.show(ShowMode::Modal);
}

void TForm1::AdvToolBarButton13Click() {
    linked(sideWindows_.help).show(ShowMode::Modal);
}

void TForm1::AdvToolBarButton14Click() {
    linked(sideWindows_.about).show(ShowMode::Modal);
}

void TForm1::AdvToolBarButton15Click() {
    linked(sideWindows_.conversion).show(ShowMode::Modal);
}

void TForm1::AdvToolBarButton16Click() {
    linked(sideWindows_.interpolation).show(ShowMode::Modeless);
}

} // namespace zarvo
