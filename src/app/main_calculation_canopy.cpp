// The canopy schemes 7 and 8: a free-standing roof without walls, e or cpi.
// The coefficients are net pressure coefficients that multiply qp directly,
// and only the canopy's own rows of the frame table are written.
#include "app/main_calculation.h"

#include "calc/calc_messages.h"
#include "calc/zone_geometry.h"
#include "calc/zone_pressure.h"

#include <stdexcept>

namespace zarvo {

namespace {

const CanopyScheme kCanopySchemes[] = {
    // 7 "Едноскатен навес"
    {calc::kChooseCanopyABC,
     3,
     {&TForm1::NavesZoneA_Edit, &TForm1::NavesZoneB_Edit, &TForm1::NavesZoneC_Edit, nullptr},
     &TForm1::Naves_b_Edit,
     &TForm1::Naves_b10_Edit,
     &TForm1::Naves_d_Edit,
     &TForm1::Naves_d10_Edit,
     nullptr},
    // 8 "Двускатен навес"
    {calc::kChooseCanopyABCD,
     4,
     {&TForm1::DNavesZoneA_Edit, &TForm1::DNavesZoneB_Edit, &TForm1::DNavesZoneC_Edit,
      &TForm1::DNavesZoneD_Edit},
     &TForm1::DNaves_b_Edit,
     &TForm1::DNaves_b10_Edit,
     &TForm1::DNaves_d_Edit,
     &TForm1::DNaves_d10_Edit,
     &TForm1::DNaves_d05_Edit},
};

constexpr int kFirstCanopyScheme = 7;

} // namespace

const CanopyScheme& canopyScheme(int schemeIndex) {
    const int i = schemeIndex - kFirstCanopyScheme;
    if (i < 0 || i >= static_cast<int>(std::size(kCanopySchemes))) {
        throw std::out_of_range("not a canopy scheme");
    }
    return kCanopySchemes[i];
}

void runCanopyScheme(TForm1& form, Prompts& prompts, const CanopyScheme& scheme) {
    // A canopy has no walls: the wall row is emptied even when the check
    // below stops the run.
    form.StringGrid3.clear();
    if (form.StringGrid5.cell(0, 0).empty()) {
        prompts.message(calc::kMissingDataCaption, scheme.message, MessageIcon::Exclamation);
        return;
    }
    calc::TCalcRun run;

    // The ridge strip is not emptied here; it keeps its text until written.
    for (std::size_t i = 0; i < scheme.zones; ++i) {
        (form.*scheme.zoneFields[i]).setText({});
    }
    for (MainField field :
         {scheme.widthField, scheme.widthStripField, scheme.depthField, scheme.depthStripField}) {
        (form.*field).setText({});
    }

    deriveBasicVelocity0(form, run);
    readGeometryAndSite(form, run, calc::WindDirection::Deg0);
    deriveBasicVelocity(run);

    writeNumber(form.*scheme.widthField, run.b);
    writeNumber(form.*scheme.widthStripField, calc::canopyEdgeStrip(run.b));
    writeNumber(form.*scheme.depthField, run.d);
    writeNumber(form.*scheme.depthStripField, calc::canopyEdgeStrip(run.d));
    if (scheme.ridgeStripField != nullptr) {
        writeNumber(form.*scheme.ridgeStripField, calc::canopyRidgeStrip(run.d));
    }

    for (std::size_t i = 0; i < scheme.zones; ++i) {
        run.roofCoef[i] = readCell(form.StringGrid5, i + 1);
    }
    writeHeightDepthRatio(form, run);
    derivePeakPressure(form, run);

    for (std::size_t i = 0; i < scheme.zones; ++i) {
        run.w[i] = calc::canopyPressure(run.qp, run.roofCoef[i]);
    }
    for (std::size_t i = 0; i < scheme.zones; ++i) {
        writeNumber(form.*scheme.zoneFields[i], run.w[i]);
    }
    for (std::size_t i = 0; i < scheme.zones; ++i) {
        writeCell(form.StringGrid10, kFramePressureColumn, i + 1, run.w[i]);
    }
    writeHeight(form, run);
}

} // namespace zarvo
