// The command "II.Изчисление": the clearing prologue, then the procedure of
// the selected scheme.
#include "app/main_calculation.h"

#include "app/main_window_model.h"

namespace zarvo {

void MainWindowModel::calculate() {
    static const std::vector<MainField> emptiedByEveryRun = fieldsEmptiedByEveryRun();
    for (const MainField field : emptiedByEveryRun) {
        (this->*field).setText({});
    }
    // Every wall zone and extent shows again; a case without a zone hides
    // its fields below.
    for (const schemes::WindDirection direction :
         {schemes::WindDirection::Deg0, schemes::WindDirection::Deg90}) {
        const WallPage& walls = wallPage(direction);
        for (const MainField field :
             {walls.zoneA, walls.zoneB, walls.zoneC, walls.extentA, walls.extentB, walls.extentC}) {
            (this->*field).setVisible(true);
        }
    }
    resultsGrid.clear();
    writeResultsHeaders();

    const schemes::Scheme* scheme = schemes::schemeWithIndex(schemeIndex);
    if (scheme == nullptr) {
        return;
    }
    if (scheme->kind == schemes::SchemeKind::Building) {
        followLoadedArea();
        runBuildingScheme(*this, prompts_, *scheme);
    } else {
        runCanopyScheme(*this, prompts_, *scheme);
    }
}

} // namespace zarvo
