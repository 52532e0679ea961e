// The building schemes: the inputs to the calculation core, and its results
// into the facade page of the scheme's orientation, the scheme's roof page,
// the results table, the wall row and the frame table.
#include "app/main_calculation.h"

#include "core/number_text.h"

#include <iterator>
#include <utility>

namespace zarvo {

namespace {

using calc::BuildingResult;

template <class T> std::optional<double> member(const std::optional<T>& result, double T::*value) {
    return result ? std::optional<double>((*result).*value) : std::nullopt;
}

using drawings::Dimension;
using drawings::SpotKey;

// The extents of the side wall's zones. A zone the wall does not have keeps
// its field's old text, and the field and its pressure are hidden; the
// pressure fields of hidden zones still get their texts later.
void writeWallExtents(ResultWriter& out, const drawings::PageValues& values, const WallPage& page) {
    if (!out.value(page.extentA, values, SpotKey::distance(Dimension::WallZoneA))) {
        return;
    }
    MainWindowModel& form = out.form();
    const std::pair<MainField, MainField> hideable[] = {{page.extentB, page.zoneB},
                                                        {page.extentC, page.zoneC}};
    const Dimension extents[] = {Dimension::WallZoneB, Dimension::WallZoneC};
    for (std::size_t i = 0; i < std::size(hideable); ++i) {
        const auto value = values.find(SpotKey::distance(extents[i]));
        if (value != values.end()) {
            (form.*hideable[i].first).setText(value->second.text);
        } else {
            (form.*hideable[i].first).setVisible(false);
            (form.*hideable[i].second).setVisible(false);
        }
    }
}

constexpr std::size_t kWallCoefDCell = 3;
constexpr std::size_t kWallCoefECell = 4;

// The zone fields, then rows 1 to 10 of the frame table for zones A to J; a
// zone the scheme does not have gets "0".
void writeZonePressures(ResultWriter& out, const calc::ZonePressures& w,
                        const drawings::PageValues& values, const schemes::Scheme& scheme) {
    const WallPage& walls = wallPage(scheme.direction);
    const std::pair<MainField, calc::Zone> wallZones[] = {{walls.zoneA, calc::Zone::A},
                                                          {walls.zoneB, calc::Zone::B},
                                                          {walls.zoneC, calc::Zone::C},
                                                          {walls.zoneE, calc::Zone::E}};
    for (const auto& [field, zone] : wallZones) {
        const SpotKey key = SpotKey::pressure(static_cast<char>('A' + static_cast<int>(zone)));
        if (values.contains(key)) {
            out.value(field, values, key);
        } else {
            // The zone's field is hidden: the wall has no such zone.
            out.shown(field, w[zone]);
        }
    }
    const SchemePage& page = schemePage(scheme.id);
    for (std::size_t i = 0; i < scheme.roofZones; ++i) {
        out.value(page.zonePressures[i], values,
                  SpotKey::pressure(static_cast<char>('A' + calc::kFirstRoofZone + i)));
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
    const drawings::PageValues values = cases::pageValues(c);
    const SchemePage& page = schemePage(scheme.id);

    ResultWriter out(form);
    out.site(r.vb0, r.kr);
    out.sizes(page.planSizes, values);
    out.sizes(buildingDimensionFields(), values);
    out.value(&MainWindowModel::eField, values, SpotKey::distance(Dimension::E));
    writeWallExtents(out, values, wallPage(scheme.direction));
    out.sizes(page.roofSizes, values);
    out.shown(&MainWindowModel::hdField, r.hd);
    out.peakPressure(r.peak);
    out.shownCell(form.wallCoefficients, kWallCoefDCell, 0,
                  member(r.wallCoefficients, &calc::WallCoefficients::windward));
    out.shownCell(form.wallCoefficients, kWallCoefECell, 0,
                  member(r.wallCoefficients, &calc::WallCoefficients::leeward));
    out.shownCell(form.resultsGrid, kZoneDColumn, kResultsRow, r.windwardPressure);
    if (out.has(r.pressures)) {
        writeZonePressures(out, *r.pressures, values, scheme);
        out.cell(form.resultsGrid, kHeightColumn, kResultsRow, r.h);
    }
    const std::optional<calc::RunError> failure = r.failure;
    form.keepCase(std::move(c));
    if (failure) {
        failure->raise();
    }
}

} // namespace zarvo
