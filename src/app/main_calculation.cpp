// The command "II.Изчисление": the clearing prologue, then the procedure of
// the selected scheme.
#include "app/main_calculation.h"

#include "app/main_form.h"

namespace zarvo {

void TForm1::BitBtn4Click() {
    for (TextField* field : {&zoneA_Edit, &zoneB_Edit, &zoneC_Edit}) {
        field->setText({});
        field->setVisible(true);
    }
    for (TextField* field : {&zoneE_Edit, &zoneF_Edit, &zoneG_Edit, &zoneH_Edit, &zoneI_Edit}) {
        field->setText({});
    }
    for (TextField* field : {&zoneA90_Edit, &zoneB90_Edit, &zoneC90_Edit}) {
        field->setText({});
        field->setVisible(true);
    }
    // The zone D fields of the duopitch canopy (pressure and ridge strip)
    // are not among these: only a duopitch canopy run rewrites them.
    for (TextField* field :
         {&zoneE90_Edit,     &zoneF90_Edit,     &zoneG90_Edit,    &zoneH90_Edit,
          &zoneI90_Edit,     &F0_Edit,          &G0_Edit,         &H0_Edit,
          &I0_Edit,          &J0_Edit,          &F90_Edit,        &G90_Edit,
          &H90_Edit,         &I90_Edit,         &zF90_Edit,       &zG90_Edit,
          &zH90_Edit,        &zI90_Edit,        &zF0_Edit,        &zG0_Edit,
          &zH0_Edit,         &zF180_Edit,       &zG180_Edit,      &zH180_Edit,
          &NavesZoneA_Edit,  &NavesZoneB_Edit,  &NavesZoneC_Edit, &Naves_b_Edit,
          &Naves_b10_Edit,   &Naves_d_Edit,     &Naves_d10_Edit,  &DNavesZoneA_Edit,
          &DNavesZoneB_Edit, &DNavesZoneC_Edit, &DNaves_b_Edit,   &DNaves_b10_Edit,
          &DNaves_d_Edit,    &DNaves_d10_Edit}) {
        field->setText({});
    }
    for (TextField* field :
         {&e080_Edit, &e0801_Edit, &de_Edit, &de1_Edit, &e020_Edit, &e0201_Edit}) {
        field->setVisible(true);
    }
    // The run record starts at zero in each scheme procedure.
    StringGrid1.clear();
    writeResultsHeaders();

    if (schemeIndex >= 0 && schemeIndex <= 6) {
        runBuildingScheme(*this, prompts_, buildingScheme(schemeIndex));
    } else if (schemeIndex == 7 || schemeIndex == 8) {
        runCanopyScheme(*this, prompts_, canopyScheme(schemeIndex));
    }
}

} // namespace zarvo
