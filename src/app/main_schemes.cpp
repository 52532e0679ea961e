// The scheme buttons of the toolbar page "Вид на покрива и посока на
// вятъра": one selection, driven by the scheme catalogue.
#include "app/main_window_model.h"

#include "app/data_folder.h"
#include "app/frame_window_model.h"
#include "schemes/scheme_catalogue.h"

namespace zarvo {

// The order of the steps decides what a missing coefficient file leaves
// behind: the data folder, the pages and the emptied coefficient grids are
// already changed, everything after the load keeps the previous scheme.
void MainWindowModel::selectScheme(const schemes::Scheme& scheme) {

    dataFolder_.useSetting("ZarvoPath");
    roofPages.showPage(scheme.roofPage);
    facadePages.showPage(scheme.facadePage);
    roofCoefficientTable.clear();
    roofCoefficientRow.clear();
    loadCoefficientTable(scheme, scheme.coefficientFile);

    schemeIndex = scheme.index();
    schemeCaption.setText(std::string(scheme.description));
    // The groups keep their selected items while disabled.
    coefficientSetChoice.setEnabled(scheme.minMaxEnabled());
    blockageChoice.setEnabled(scheme.blockageEnabled());
    blockageField.setEnabled(scheme.blockageEnabled());
    const bool building = scheme.kind == schemes::SchemeKind::Building;
    cpeChoice.setEnabled(building);
    loadedAreaField.setEnabled(building);
    // cf belongs to the canopy it was found for.
    forceCoefficientField.setEnabled(!building);
    forceCoefficientField.setText({});
    forcePressureField.setText({});
    emptyFrameTable();
    if (frameModel_ != nullptr) {
        frameModel_->resetTable();
    }
    // A canopy has no walls: the last building's wall row stays.
    if (scheme.writesWallRow()) {
        writeDefaultWallRow();
    }
}

} // namespace zarvo
