// The model of the window "Товарни случаи": every load case of the main
// window's building with w per zone, the line loads on one frame, and the
// envelope per zone; "Запис" writes the three tables into a new workbook.
#pragma once

#include "app/load_cases_names.h"
#include "cases/load_cases.h"
#include "core/components.h"
#include "core/form.h"
#include "core/prompts.h"

#include <string>

namespace zarvo {

class LoadCasesWindowModel : public Form {
public:
    explicit LoadCasesWindowModel(Prompts& prompts);

    // The set into the three tables; `fileName` is what "Запис" offers.
    void showSet(const cases::LoadCaseSet& set, std::string fileName);
    // Every table empty: a set that failed leaves nothing of the one before.
    void clear();
    void save(); // "Запис"

    // Row 0 the zones; a row a case: its name, then w per zone [kN/m²]
    // (and a canopy's cf and cf · qp).
    Grid casesGrid{*this, load_cases_names::casesGrid, 1, 1, 1, 1};
    // The same rows: the line loads on one frame [kN/m].
    Grid loadsGrid{*this, load_cases_names::loadsGrid, 1, 1, 1, 1};
    // A row a zone: the largest pressure and its case, the largest suction
    // and its case.
    Grid envelopeGrid{*this, load_cases_names::envelopeGrid, 5, 1, 1, 1};

private:
    Prompts& prompts_;
    std::string fileName_;
};

} // namespace zarvo
