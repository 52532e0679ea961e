// The command "Товарни случаи": the building of the main window as the
// load cases take it, the set through the case service, and the window
// that shows it.
#include "app/main_window_model.h"

#include "app/folder_tables.h"
#include "app/load_cases_window_model.h"
#include "app/main_calculation.h"
#include "schemes/roof_interpolation.h"

namespace zarvo {

cases::CaseInput loadCaseBuilding(const MainWindowModel& form, const schemes::Scheme& scheme) {
    cases::CaseInput building = windowCase(form, scheme);
    // The set takes its coefficients from the tables at the pitch, as the
    // automatic interpolation does; a flat roof the row picked in its
    // table (none while a heading row is current).
    const bool flat = scheme.roofName == "flat";
    if (flat && form.roofCoefficientTable.row() >= schemes::kFirstDataRow) {
        building.coefficients = cases::FlatRoofRow{form.roofCoefficientTable.row()};
    } else {
        building.coefficients = cases::TablesAtPitch{};
    }
    building.correlation = form.correlationChoice.checked();
    return building;
}

void MainWindowModel::showLoadCases() {
    const schemes::Scheme* scheme = schemes::schemeWithIndex(schemeIndex);
    if (scheme == nullptr || loadCasesModel_ == nullptr) {
        return;
    }
    const cases::CaseInput building = loadCaseBuilding(*this, *scheme);
    FolderTables tables(dataFolder_);
    const cases::LoadCaseSet set = cases::loadCases(building, tables);
    if (set.failure) {
        loadCasesModel_->clear();
        // No row chosen: the scheme's message, as "II.Изчисление" shows it.
        if (set.missingRoofRow) {
            prompts_.message(schemes::kMissingDataCaption, set.failure->message,
                             MessageIcon::Exclamation);
            return;
        }
        set.failure->raise();
    }
    loadCasesModel_->showSet(set, schemeCaption.text() + " случаи.xls");
}

} // namespace zarvo
