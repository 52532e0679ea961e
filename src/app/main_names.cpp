#include "app/main_names.h"

#include "app/main_window_model.h"
#include "schemes/scheme_catalogue.h"

#include <cstddef>

namespace zarvo {

namespace {

// What every scheme button runs: the selection of its scheme.
void selectSchemeOfButton(MainWindowModel& window, std::size_t scheme) {
    window.selectScheme(schemes::SchemeCatalogue.at(scheme));
}

// Every handler a user's action can run, in the driver's listing order.
constexpr HandlerName<MainWindowModel> kHandlers[] = {
    {"RadioGroup3", "RadioGroup3Click", &MainWindowModel::chooseInternalPressure},
    {"BitBtn2", "BitBtn2Click", &MainWindowModel::exit},
    {"ComboBox1", "ComboBox1Change", &MainWindowModel::chooseTerrainCategory},
    {"AdvToolBarButton10", "AdvToolBarButton10Click", &MainWindowModel::openTownsWindow},
    {"AdvToolBarButton11", "AdvToolBarButton11Click", &MainWindowModel::openTerrainWindow},
    {"AdvToolBarButton19", "AdvToolBarButton19Click", &MainWindowModel::openWindProfileWindow},
    {"AdvToolBarButton13", "AdvToolBarButton13Click", &MainWindowModel::openHelpWindow},
    {"AdvToolBarButton14", "AdvToolBarButton14Click", &MainWindowModel::openAboutWindow},
    {"AdvToolBarButton15", "AdvToolBarButton15Click", &MainWindowModel::openConversionWindow},
    {"AdvToolBarButton16", "AdvToolBarButton16Click", &MainWindowModel::openInterpolationWindow},
    {"AdvToolBarButton1", "AdvToolBarButton1Click", nullptr, nullptr, &selectSchemeOfButton, 0},
    {"AdvToolBarButton2", "AdvToolBarButton2Click", nullptr, nullptr, &selectSchemeOfButton, 1},
    {"AdvToolBarButton3", "AdvToolBarButton3Click", nullptr, nullptr, &selectSchemeOfButton, 2},
    {"AdvToolBarButton4", "AdvToolBarButton4Click", nullptr, nullptr, &selectSchemeOfButton, 3},
    {"AdvToolBarButton5", "AdvToolBarButton5Click", nullptr, nullptr, &selectSchemeOfButton, 4},
    {"AdvToolBarButton6", "AdvToolBarButton6Click", nullptr, nullptr, &selectSchemeOfButton, 5},
    {"AdvToolBarButton7", "AdvToolBarButton7Click", nullptr, nullptr, &selectSchemeOfButton, 6},
    {"AdvToolBarButton8", "AdvToolBarButton8Click", nullptr, nullptr, &selectSchemeOfButton, 7},
    {"AdvToolBarButton9", "AdvToolBarButton9Click", nullptr, nullptr, &selectSchemeOfButton, 8},
    {"N2", "N2Click", &MainWindowModel::chooseLowerBound},
    {"N1", "N1Click", &MainWindowModel::chooseUpperBound},
    {"N4", "N4Click", &MainWindowModel::chooseFlatRoofRow},
    {"BitBtn3", "BitBtn3Click", &MainWindowModel::interpolateManually},
    {"BitBtn9", "BitBtn9Click", &MainWindowModel::interpolateAutomatically},
    {"Button1", "Button1Click", &MainWindowModel::clearRoofRows},
    {"BitBtn4", "BitBtn4Click", &MainWindowModel::calculate},
    {"BitBtn5", "BitBtn5Click", &MainWindowModel::calculateFrame},
    {"BitBtn8", "BitBtn8Click", &MainWindowModel::swapSpacings},
    {"N6", "N6Click", &MainWindowModel::clearFrameTable},
    {"AdvToolBarButton12", "AdvToolBarButton12Click", &MainWindowModel::captureScreen},
    {"AdvToolBarButton17", "AdvToolBarButton17Click", &MainWindowModel::saveParameters},
    {"AdvToolBarButton18", "AdvToolBarButton18Click", &MainWindowModel::readParameters},
    {"MenuItem1", "MenuItem1Click", &MainWindowModel::exportFrameTable},
    {"RadioGroup2", "RadioGroup2Click", &MainWindowModel::chooseLoadedArea},
    {"PdfReport", "PdfReportClick", &MainWindowModel::writePdfReport},
    {"PrintReport", "PrintReportClick", &MainWindowModel::printReport},
    {"LoadCases", "LoadCasesClick", &MainWindowModel::showLoadCases},
    {"ExactRounding_CheckBox", "ExactRounding_CheckBoxClick", &MainWindowModel::chooseRounding,
     &MainWindowModel::exactRoundingChoice},
};

// The scheme buttons stand together in the table, one a scheme of the
// catalogue in its order.
constexpr std::size_t kFirstSchemeButton = 10;

constexpr bool schemeButtonsInCatalogueOrder() {
    constexpr std::size_t end = kFirstSchemeButton + schemes::SchemeCatalogue.size();
    if (end > std::size(kHandlers)) {
        return false;
    }
    for (std::size_t i = 0; i < std::size(kHandlers); ++i) {
        const bool button = i >= kFirstSchemeButton && i < end;
        if ((kHandlers[i].shared == &selectSchemeOfButton) != button ||
            (button && kHandlers[i].item != i - kFirstSchemeButton)) {
            return false;
        }
    }
    return true;
}
static_assert(schemeButtonsInCatalogueOrder(),
              "every scheme of the catalogue needs its button in the handler table");

} // namespace

std::span<const HandlerName<MainWindowModel>> schemeButtons() {
    return std::span(kHandlers).subspan(kFirstSchemeButton, schemes::SchemeCatalogue.size());
}

std::span<const HandlerName<MainWindowModel>> handlerNames(const MainWindowModel*) {
    return kHandlers;
}

} // namespace zarvo
