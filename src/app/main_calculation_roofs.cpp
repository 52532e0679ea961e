// What the roof of each building scheme adds to the common pipeline: its
// check, orientation, roof zone extents, coefficient cells and pressure
// fields. Several schemes also fill extent fields of other schemes' pages;
// those texts show when such a page is selected before its own run.
#include "app/main_calculation.h"

#include "calc/calc_messages.h"
#include "calc/wall_zones.h"
#include "calc/zone_geometry.h"

#include <stdexcept>

namespace zarvo {

namespace {

using calc::TCalcRun;
using calc::WindDirection;

// The e/2, e/4 and e/10 fields of both flat-roof pages.
void writeFlatRoofParts(TForm1& form, const TCalcRun& run) {
    writeNumber(form.e050_Edit, calc::halfOfE(run.e));
    writeNumber(form.e0501_Edit, calc::halfOfE(run.e));
    writeNumber(form.e025_Edit, calc::quarterOfE(run.e));
    writeNumber(form.e0251_Edit, calc::quarterOfE(run.e));
    writeNumber(form.e010_Edit, calc::tenthOfE(run.e));
    writeNumber(form.e0101_Edit, calc::tenthOfE(run.e));
}

void flatRoof0Extents(TForm1& form, const TCalcRun& run) {
    writeFlatRoofParts(form, run);
    writeNumber(form.W0fb050e_Edit, calc::middleZoneWidth(run.b, run.e));
}

void duopitch0Extents(TForm1& form, const TCalcRun& run) {
    writeNumber(form.W0db050e_Edit, calc::middleZoneWidth(run.b, run.e));
    writeNumber(form.W0d025e_Edit, calc::quarterOfE(run.e));
    writeNumber(form.W0d010e_Edit, calc::tenthOfE(run.e));
}

void duopitch90Extents(TForm1& form, const TCalcRun& run) {
    writeNumber(form.W90d050e_Edit, calc::halfOfE(run.e));
    writeNumber(form.W90d010e_Edit, calc::tenthOfE(run.e));
}

void monopitch0Sides(TForm1& form, TCalcRun& run) {
    writeNumber(form.zL0_Edit, run.b);
    writeNumber(form.zL90_Edit, run.d);
}

void monopitch0Extents(TForm1& form, const TCalcRun& run) {
    writeNumber(form.ze025_Edit, calc::quarterOfE(run.e));
    writeNumber(form.ze010_Edit, calc::tenthOfE(run.e));
    writeNumber(form.W5fb050e_Edit, calc::middleZoneWidth(run.b, run.e));
}

void monopitch180Sides(TForm1& form, TCalcRun& run) {
    writeNumber(form.w6L180_Edit, run.b);
    writeNumber(form.w6L90_Edit, run.d);
}

void monopitch180Extents(TForm1& form, const TCalcRun& run) {
    writeNumber(form.w6e025_Edit, calc::quarterOfE(run.e));
    writeNumber(form.w6010_Edit, calc::tenthOfE(run.e));
    writeNumber(form.W6fb050e_Edit, calc::middleZoneWidth(run.b, run.e));
    writeNumber(form.W0fb050e_Edit, calc::middleZoneWidth(run.b, run.e));
}

// The 90 degree page shows its extents before the common dimension texts;
// e is computed here once and again by the common step.
void monopitch90Sides(TForm1& form, TCalcRun& run) {
    writeNumber(form.w7L0_Edit, run.d);
    writeNumber(form.w7L90_Edit, run.b);
    run.e = calc::distanceE(run.h, run.b);
    writeNumber(form.emin_Edit, run.e);
    writeNumber(form.e900501_Edit, calc::halfOfE(run.e));
    writeNumber(form.w7e010_Edit, calc::tenthOfE(run.e));
}

const BuildingScheme kBuildingSchemes[] = {
    // 0 "Плосък покрив 0": the flat-roof row has no pitch, so cell 1 is checked.
    {1,
     calc::kChooseRoofFGHI,
     WindDirection::Deg0,
     nullptr,
     flatRoof0Extents,
     4,
     {&TForm1::zoneF_Edit, &TForm1::zoneG_Edit, &TForm1::zoneH_Edit, &TForm1::zoneI_Edit, nullptr}},
    // 1 "Плосък покрив +90"
    {1,
     calc::kChooseRoofFGHI,
     WindDirection::Deg90,
     nullptr,
     writeFlatRoofParts,
     4,
     {&TForm1::zoneF90_Edit, &TForm1::zoneG90_Edit, &TForm1::zoneH90_Edit, &TForm1::zoneI90_Edit,
      nullptr}},
    // 2 "Двускатен покрив 0": the message names F to I although J is used.
    {0,
     calc::kChooseRoofFGHI,
     WindDirection::Deg0,
     nullptr,
     duopitch0Extents,
     5,
     {&TForm1::F0_Edit, &TForm1::G0_Edit, &TForm1::H0_Edit, &TForm1::I0_Edit, &TForm1::J0_Edit}},
    // 3 "Двускатен покрив +90"
    {0,
     calc::kChooseRoofFGHI,
     WindDirection::Deg90,
     nullptr,
     duopitch90Extents,
     4,
     {&TForm1::F90_Edit, &TForm1::G90_Edit, &TForm1::H90_Edit, &TForm1::I90_Edit, nullptr}},
    // 4 "Едноскатен покрив 0"
    {0,
     calc::kChooseRoofFGH,
     WindDirection::Deg0,
     monopitch0Sides,
     monopitch0Extents,
     3,
     {&TForm1::zF0_Edit, &TForm1::zG0_Edit, &TForm1::zH0_Edit, nullptr, nullptr}},
    // 5 "Едноскатен покрив +180": the plan is not turned.
    {0,
     calc::kChooseRoofFGH,
     WindDirection::Deg0,
     monopitch180Sides,
     monopitch180Extents,
     3,
     {&TForm1::zF180_Edit, &TForm1::zG180_Edit, &TForm1::zH180_Edit, nullptr, nullptr}},
    // 6 "Едноскатен покрив +90": its own page's extents come with the plan
    // sides; step 9 fills the flat-roof pages.
    {0,
     calc::kChooseRoofFGHI,
     WindDirection::Deg90,
     monopitch90Sides,
     writeFlatRoofParts,
     4,
     {&TForm1::zF90_Edit, &TForm1::zG90_Edit, &TForm1::zH90_Edit, &TForm1::zI90_Edit, nullptr}},
};

} // namespace

const BuildingScheme& buildingScheme(int schemeIndex) {
    if (schemeIndex < 0 || schemeIndex >= static_cast<int>(std::size(kBuildingSchemes))) {
        throw std::out_of_range("not a building scheme");
    }
    return kBuildingSchemes[schemeIndex];
}

} // namespace zarvo
