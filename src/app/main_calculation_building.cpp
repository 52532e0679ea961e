// The common pipeline of the building schemes 0 to 6: walls A to E on the
// facade page of the scheme's orientation, and the roof zones of the scheme.
#include "app/main_calculation.h"

#include "calc/calc_messages.h"
#include "calc/peak_pressure.h"
#include "calc/wall_zones.h"
#include "calc/zone_pressure.h"

namespace zarvo {

namespace {

using calc::WindDirection;
using calc::Zone;

// The wall fields of one facade page.
struct WallPage {
    MainField zoneA, zoneB, zoneC, zoneE;
    MainField extentA, extentB, extentC;
};

constexpr WallPage kFacade0{&TForm1::zoneA_Edit, &TForm1::zoneB_Edit, &TForm1::zoneC_Edit,
                            &TForm1::zoneE_Edit, &TForm1::e020_Edit,  &TForm1::e080_Edit,
                            &TForm1::de1_Edit};
constexpr WallPage kFacade90{&TForm1::zoneA90_Edit, &TForm1::zoneB90_Edit, &TForm1::zoneC90_Edit,
                             &TForm1::zoneE90_Edit, &TForm1::e0201_Edit,   &TForm1::e0801_Edit,
                             &TForm1::de_Edit};

const WallPage& wallPage(WindDirection direction) {
    return direction == WindDirection::Deg0 ? kFacade0 : kFacade90;
}

constexpr std::size_t kResultsRow = 2;
constexpr std::size_t kZoneDColumn = 6;
constexpr std::size_t kWallCells = 5;
constexpr std::size_t kWallCoefDCell = 3;
constexpr std::size_t kWallCoefECell = 4;
constexpr std::size_t kFirstRoofZone = static_cast<std::size_t>(Zone::F);

// The sides of the plan, labelled on the flat-roof and wall pictures of
// every building scheme, whichever page is shown.
void writeDimensionTexts(TForm1& form, const calc::TCalcRun& run) {
    writeNumber(form.b1_Edit, run.b);
    writeNumber(form.d1_Edit, run.d);
    writeNumber(form.L0_Edit, run.b);
    writeNumber(form.L90_Edit, run.d);
    writeNumber(form.L0901_Edit, run.d);
    writeNumber(form.L901_Edit, run.b);
    writeNumber(form.L0902_Edit, run.d);
}

// A field a case leaves without value keeps its text and is hidden; the
// pressure fields of hidden zones still get their texts later.
void writeWallExtents(TForm1& form, const calc::TCalcRun& run, WindDirection direction) {
    const WallPage& page = wallPage(direction);
    const calc::WallExtents extents = calc::wallExtents(run.e, run.d, direction);
    writeNumber(form.*page.extentA, extents.a);
    if (extents.b) {
        writeNumber(form.*page.extentB, *extents.b);
    } else {
        (form.*page.extentB).setVisible(false);
        (form.*page.zoneB).setVisible(false);
    }
    if (extents.c) {
        writeNumber(form.*page.extentC, *extents.c);
    } else {
        (form.*page.extentC).setVisible(false);
        (form.*page.zoneC).setVisible(false);
    }
}

// All five wall cells are converted, although D and E are recomputed.
void readCoefficients(TForm1& form, calc::TCalcRun& run, std::size_t roofZones) {
    const Grid& walls = form.StringGrid3;
    std::array<double, kWallCells> cpe{};
    for (std::size_t cell = 0; cell < kWallCells; ++cell) {
        cpe[cell] = readCell(walls, cell);
    }
    run.cpeA = cpe[0];
    run.cpeB = cpe[1];
    run.cpeC = cpe[2];
    run.cpeD = cpe[3];
    run.cpeE = cpe[4];
    for (std::size_t i = 0; i < roofZones; ++i) {
        run.roofCoef[i] = readCell(form.StringGrid5, i + 1);
    }
}

// Windward and leeward wall from h/d, right after qp.
void deriveWallsDE(TForm1& form, calc::TCalcRun& run) {
    const Ext r = calc::heightDepthRatio(run.h, run.d);
    run.cpeD = calc::windwardWallCoef(r);
    run.cpeE = calc::leewardWallCoef(r);
    writeCell(form.StringGrid3, kWallCoefDCell, 0, run.cpeD);
    writeCell(form.StringGrid3, kWallCoefECell, 0, run.cpeE);
    run.pressure(Zone::D) = calc::netPressure(run.cpeD, run.cpi, run.qp);
    writeCell(form.StringGrid1, kZoneDColumn, kResultsRow, run.pressure(Zone::D));
}

void deriveZonePressures(calc::TCalcRun& run, std::size_t roofZones) {
    run.pressure(Zone::A) = calc::netPressure(run.cpeA, run.cpi, run.qp);
    run.pressure(Zone::B) = calc::netPressure(run.cpeB, run.cpi, run.qp);
    run.pressure(Zone::C) = calc::netPressure(run.cpeC, run.cpi, run.qp);
    run.pressure(Zone::E) =
        calc::netPressure(run.cpeE, run.cpi, run.qp, calc::kLeewardWallDecimals);
    for (std::size_t i = 0; i < roofZones; ++i) {
        run.w[kFirstRoofZone + i] = calc::netPressure(run.roofCoef[i], run.cpi, run.qp);
    }
}

void writeZonePressures(TForm1& form, const calc::TCalcRun& run, const BuildingScheme& scheme) {
    const WallPage& page = wallPage(scheme.direction);
    writeNumber(form.*page.zoneA, run.pressure(Zone::A));
    writeNumber(form.*page.zoneB, run.pressure(Zone::B));
    writeNumber(form.*page.zoneC, run.pressure(Zone::C));
    writeNumber(form.*page.zoneE, run.pressure(Zone::E));
    for (std::size_t i = 0; i < scheme.roofZones; ++i) {
        writeNumber(form.*scheme.roofFields[i], run.w[kFirstRoofZone + i]);
    }
}

// Rows 1 to 10 stand for zones A to J; a zone the scheme does not have gets
// "0".
void writeFrameColumn(TForm1& form, const calc::TCalcRun& run, std::size_t roofZones) {
    const std::size_t zones = kFirstRoofZone + roofZones;
    for (std::size_t zone = 0; zone < calc::kZoneCount; ++zone) {
        if (zone < zones) {
            writeCell(form.StringGrid10, kFramePressureColumn, zone + 1, run.w[zone]);
        } else {
            form.StringGrid10.setCell(kFramePressureColumn, zone + 1, "0");
        }
    }
}

} // namespace

void runBuildingScheme(TForm1& form, Prompts& prompts, const BuildingScheme& scheme) {
    if (form.StringGrid5.cell(scheme.checkCell, 0).empty()) {
        prompts.message(calc::kMissingDataCaption, scheme.message, MessageIcon::Exclamation);
        return;
    }
    calc::TCalcRun run;

    deriveBasicVelocity0(form, run);
    readGeometryAndSite(form, run, scheme.direction);
    run.cpi = readNumber(form.cpi_Edit);
    deriveBasicVelocity(run);
    if (scheme.planSides != nullptr) {
        scheme.planSides(form, run);
    }

    writeDimensionTexts(form, run);
    run.e = calc::distanceE(run.h, run.b);
    writeNumber(form.emin_Edit, run.e);
    writeWallExtents(form, run, scheme.direction);
    scheme.roofExtents(form, run);
    writeHeightDepthRatio(form, run);

    readCoefficients(form, run, scheme.roofZones);
    derivePeakPressure(form, run);
    deriveWallsDE(form, run);

    deriveZonePressures(run, scheme.roofZones);
    writeZonePressures(form, run, scheme);
    writeFrameColumn(form, run, scheme.roofZones);
    writeHeight(form, run);
}

} // namespace zarvo
