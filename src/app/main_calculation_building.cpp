// The building schemes: the inputs to the calculation core, and its results
// into the facade page of the scheme's orientation, the scheme's roof page,
// the results table, the wall row and the frame table.
#include "app/main_calculation.h"

#include "core/number_text.h"

#include <stdexcept>

namespace zarvo {

namespace {

using calc::BuildingResult;

template <class T> std::optional<double> member(const std::optional<T>& result, double T::*value) {
    return result ? std::optional<double>((*result).*value) : std::nullopt;
}

std::optional<double> buildingSize(const BuildingResult& r, PictureSize size) {
    switch (size) {
    case PictureSize::B:
        return member(r.sides, &calc::PlanSides::b);
    case PictureSize::D:
        return member(r.sides, &calc::PlanSides::d);
    case PictureSize::E:
        return member(r.e, &calc::DistanceE::e);
    case PictureSize::HalfOfE:
        return member(r.e, &calc::DistanceE::half);
    case PictureSize::QuarterOfE:
        return member(r.e, &calc::DistanceE::quarter);
    case PictureSize::TenthOfE:
        return member(r.e, &calc::DistanceE::tenth);
    case PictureSize::MiddleZoneWidth:
        return r.middleZoneWidth;
    case PictureSize::EdgeStripB:
    case PictureSize::EdgeStripD:
    case PictureSize::RidgeStrip:
        break;
    }
    throw std::logic_error("a canopy size on a building page");
}

// A field a case leaves without value keeps its text and is hidden; the
// pressure fields of hidden zones still get their texts later.
void writeWallExtents(MainWindowModel& form, const calc::WallExtents& extents,
                      const WallPage& page) {
    (form.*page.extentA).setText(numberText(extents.a));
    if (extents.b) {
        (form.*page.extentB).setText(numberText(*extents.b));
    } else {
        (form.*page.extentB).setVisible(false);
        (form.*page.zoneB).setVisible(false);
    }
    if (extents.c) {
        (form.*page.extentC).setText(numberText(*extents.c));
    } else {
        (form.*page.extentC).setVisible(false);
        (form.*page.zoneC).setVisible(false);
    }
}

constexpr std::size_t kWallCoefDCell = 3;
constexpr std::size_t kWallCoefECell = 4;

// The zone fields, then rows 1 to 10 of the frame table for zones A to J; a
// zone the scheme does not have gets "0".
void writeZonePressures(ResultWriter& out, const calc::ZonePressures& w,
                        const schemes::Scheme& scheme) {
    const WallPage& walls = wallPage(scheme.direction);
    out.shown(walls.zoneA, w[calc::Zone::A]);
    out.shown(walls.zoneB, w[calc::Zone::B]);
    out.shown(walls.zoneC, w[calc::Zone::C]);
    out.shown(walls.zoneE, w[calc::Zone::E]);
    const SchemePage& page = schemePage(scheme.id);
    for (std::size_t i = 0; i < scheme.roofZones; ++i) {
        out.shown(page.zonePressures[i], w.w[calc::kFirstRoofZone + i]);
    }
    Grid& frameTable = out.form().frameTable;
    const std::size_t zones = calc::kFirstRoofZone + scheme.roofZones;
    for (std::size_t zone = 0; zone < calc::kZoneCount; ++zone) {
        if (zone < zones) {
            out.shownCell(frameTable, kFramePressureColumn, zone + 1, w.w[zone]);
        } else {
            frameTable.setCell(kFramePressureColumn, zone + 1, "0");
        }
    }
}

} // namespace

void runBuildingScheme(MainWindowModel& form, Prompts& prompts, const schemes::Scheme& scheme) {
    cases::CaseResult c = runWindowCase(form, scheme);
    if (c.missingRoofRow) {
        form.keepCase(std::move(c));
        prompts.message(schemes::kMissingDataCaption, scheme.missingRowMessage,
                        MessageIcon::Exclamation);
        return;
    }
    const BuildingResult& r = *c.building;
    const auto sizeOf = [&r](PictureSize size) { return buildingSize(r, size); };
    const SchemePage& page = schemePage(scheme.id);

    ResultWriter out(form);
    out.site(r.vb0, r.kr);
    out.sizes(page.planSizes, sizeOf);
    out.sizes(buildingDimensionFields(), sizeOf);
    out.number(&MainWindowModel::eField, sizeOf(PictureSize::E));
    if (out.has(r.walls)) {
        writeWallExtents(form, *r.walls, wallPage(scheme.direction));
    }
    out.sizes(page.roofSizes, sizeOf);
    out.shown(&MainWindowModel::hdField, r.hd);
    out.peakPressure(r.peak);
    out.shownCell(form.wallCoefficients, kWallCoefDCell, 0,
                  member(r.wallCoefficients, &calc::WallCoefficients::windward));
    out.shownCell(form.wallCoefficients, kWallCoefECell, 0,
                  member(r.wallCoefficients, &calc::WallCoefficients::leeward));
    out.shownCell(form.resultsGrid, kZoneDColumn, kResultsRow, r.windwardPressure);
    if (out.has(r.pressures)) {
        writeZonePressures(out, *r.pressures, scheme);
        out.cell(form.resultsGrid, kHeightColumn, kResultsRow, r.h);
    }
    const std::optional<calc::RunError> failure = r.failure;
    form.keepCase(std::move(c));
    if (failure) {
        failure->raise();
    }
}

} // namespace zarvo
