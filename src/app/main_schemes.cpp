// The nine scheme buttons of the toolbar page "Вид на покрива и посока на
// вятъра": one selection, driven by the scheme catalogue.
#include "app/main_form.h"

#include "app/data_folder.h"
#include "app/frame_form.h"
#include "schemes/scheme_catalogue.h"

namespace zarvo {

void TForm1::AdvToolBarButton1Click() {
    selectScheme(1);
}
void TForm1::AdvToolBarButton2Click() {
    selectScheme(2);
}
void TForm1::AdvToolBarButton3Click() {
    selectScheme(3);
}
void TForm1::AdvToolBarButton4Click() {
    selectScheme(4);
}
void TForm1::AdvToolBarButton5Click() {
    selectScheme(5);
}
void TForm1::AdvToolBarButton6Click() {
    selectScheme(6);
}
void TForm1::AdvToolBarButton7Click() {
    selectScheme(7);
}
void TForm1::AdvToolBarButton8Click() {
    selectScheme(8);
}
void TForm1::AdvToolBarButton9Click() {
    selectScheme(9);
}

// The order of the steps decides what a missing coefficient file leaves
// behind: the data folder, the pages and the emptied coefficient grids are
// already changed, everything after the load keeps the previous scheme.
void TForm1::selectScheme(int button) {
    const schemes::Scheme& scheme = schemes::schemeOfButton(button);

    dataFolder_.useSetting("ZarvoPath");
    Notebook.showPage(scheme.roofPage);
    Notebook1.showPage(scheme.facadePage);
    StringGrid4.clear();
    StringGrid5.clear();
    loadDataTable(scheme.coefficientFile, StringGrid4);

    schemeIndex = scheme.index();
    Edit1.setText(std::string(scheme.description));
    // The groups keep their selected items while disabled.
    RadioGroup1.setEnabled(scheme.minMaxEnabled());
    RadioGroup4.setEnabled(scheme.blockageEnabled());
    clearFrameTable();
    if (frameForm_ != nullptr) {
        frameForm_->resetTable();
    }
    // A canopy has no walls: the last building's wall row stays.
    if (scheme.writesWallRow()) {
        writeDefaultWallRow();
    }
}

} // namespace zarvo
