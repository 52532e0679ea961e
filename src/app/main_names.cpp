#include "app/main_names.h"

#include "app/main_window_model.h"

namespace zarvo {

namespace {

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
    {"AdvToolBarButton1", "AdvToolBarButton1Click", &MainWindowModel::selectScheme1},
    {"AdvToolBarButton2", "AdvToolBarButton2Click", &MainWindowModel::selectScheme2},
    {"AdvToolBarButton3", "AdvToolBarButton3Click", &MainWindowModel::selectScheme3},
    {"AdvToolBarButton4", "AdvToolBarButton4Click", &MainWindowModel::selectScheme4},
    {"AdvToolBarButton5", "AdvToolBarButton5Click", &MainWindowModel::selectScheme5},
    {"AdvToolBarButton6", "AdvToolBarButton6Click", &MainWindowModel::selectScheme6},
    {"AdvToolBarButton7", "AdvToolBarButton7Click", &MainWindowModel::selectScheme7},
    {"AdvToolBarButton8", "AdvToolBarButton8Click", &MainWindowModel::selectScheme8},
    {"AdvToolBarButton9", "AdvToolBarButton9Click", &MainWindowModel::selectScheme9},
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

constexpr void (MainWindowModel::*kSchemeButtonHandlers[])() = {
    &MainWindowModel::selectScheme1, &MainWindowModel::selectScheme2,
    &MainWindowModel::selectScheme3, &MainWindowModel::selectScheme4,
    &MainWindowModel::selectScheme5, &MainWindowModel::selectScheme6,
    &MainWindowModel::selectScheme7, &MainWindowModel::selectScheme8,
    &MainWindowModel::selectScheme9,
};

} // namespace

std::span<void (MainWindowModel::*const)()> schemeButtonHandlers() {
    return kSchemeButtonHandlers;
}

std::span<const HandlerName<MainWindowModel>> handlerNames(const MainWindowModel*) {
    return kHandlers;
}

} // namespace zarvo
