// Which fields of the main window's scheme and facade pages show each
// scheme's results, and the fields every run empties first, derived from
// them.
#include "app/main_calculation.h"
#include "app/main_page_fields.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace zarvo {

namespace {

using P = drawings::Dimension;
using drawings::SpotKey;
using schemes::SchemeId;
using M = MainWindowModel;

constexpr SizeField kDimensions[] = {
    {&MainWindowModel::flat0PlanB, P::B},  {&MainWindowModel::flat0PlanD, P::D},
    {&MainWindowModel::wall0PlanB, P::B},  {&MainWindowModel::wall0PlanD, P::D},
    {&MainWindowModel::flat90PlanD, P::D}, {&MainWindowModel::flat90PlanB, P::B},
    {&MainWindowModel::wall90PlanD, P::D},
};

// The e/2, e/4 and e/10 fields of both flat-roof pages.
constexpr SizeField kFlatRoofParts[] = {
    {&MainWindowModel::flat0HalfE, P::HalfOfE},
    {&MainWindowModel::flat90HalfE, P::HalfOfE},
    {&MainWindowModel::flat0QuarterE, P::QuarterOfE},
    {&MainWindowModel::flat0SecondQuarterE, P::QuarterOfE},
    {&MainWindowModel::flat0TenthE, P::TenthOfE},
    {&MainWindowModel::flat90TenthE, P::TenthOfE},
};
constexpr SizeField kFlatRoof0Sizes[] = {
    kFlatRoofParts[0],
    kFlatRoofParts[1],
    kFlatRoofParts[2],
    kFlatRoofParts[3],
    kFlatRoofParts[4],
    kFlatRoofParts[5],
    {&MainWindowModel::flat0MiddleWidth, P::MiddleZoneWidth},
};
constexpr SizeField kDuopitch0Sizes[] = {
    {&MainWindowModel::duopitch0MiddleWidth, P::MiddleZoneWidth},
    {&MainWindowModel::duopitch0QuarterE, P::QuarterOfE},
    {&MainWindowModel::duopitch0TenthE, P::TenthOfE},
};
constexpr SizeField kDuopitch90Sizes[] = {
    {&MainWindowModel::duopitch90HalfE, P::HalfOfE},
    {&MainWindowModel::duopitch90TenthE, P::TenthOfE},
};
constexpr SizeField kMonopitch0Plan[] = {{&MainWindowModel::monopitch0PlanB, P::B},
                                         {&MainWindowModel::monopitch0PlanD, P::D}};
constexpr SizeField kMonopitch0Sizes[] = {
    {&MainWindowModel::monopitch0QuarterE, P::QuarterOfE},
    {&MainWindowModel::monopitch0TenthE, P::TenthOfE},
    {&MainWindowModel::monopitch0MiddleWidth, P::MiddleZoneWidth},
};
constexpr SizeField kMonopitch180Plan[] = {{&MainWindowModel::monopitch180PlanB, P::B},
                                           {&MainWindowModel::monopitch180PlanD, P::D}};
constexpr SizeField kMonopitch180Sizes[] = {
    {&MainWindowModel::monopitch180QuarterE, P::QuarterOfE},
    {&MainWindowModel::monopitch180TenthE, P::TenthOfE},
    {&MainWindowModel::monopitch180MiddleWidth, P::MiddleZoneWidth},
    {&MainWindowModel::flat0MiddleWidth, P::MiddleZoneWidth},
};
// The 90 degree page shows its extents with the plan sides, before the
// common dimension texts.
constexpr SizeField kMonopitch90Plan[] = {
    {&MainWindowModel::monopitch90PlanD, P::D},
    {&MainWindowModel::monopitch90PlanB, P::B},
    {&MainWindowModel::eField, P::E},
    {&MainWindowModel::monopitch90HalfE, P::HalfOfE},
    {&MainWindowModel::monopitch90TenthE, P::TenthOfE},
};
constexpr SizeField kMonopitchCanopyPlan[] = {
    {&MainWindowModel::monopitchCanopyPlanB, P::B},
    {&MainWindowModel::monopitchCanopyEdgeStripB, P::EdgeStripB},
    {&MainWindowModel::monopitchCanopyPlanD, P::D},
    {&MainWindowModel::monopitchCanopyEdgeStripD, P::EdgeStripD},
};
constexpr SizeField kDuopitchCanopyPlan[] = {
    {&MainWindowModel::duopitchCanopyPlanB, P::B},
    {&MainWindowModel::duopitchCanopyEdgeStripB, P::EdgeStripB},
    {&MainWindowModel::duopitchCanopyPlanD, P::D},
    {&MainWindowModel::duopitchCanopyEdgeStripD, P::EdgeStripD},
    {&MainWindowModel::duopitchCanopyRidgeStrip, P::RidgeStrip},
};

const SchemePage kFlatRoof0{{},
                            kFlatRoof0Sizes,
                            {&MainWindowModel::flat0PressureF, &MainWindowModel::flat0PressureG,
                             &MainWindowModel::flat0PressureH, &MainWindowModel::flat0PressureI,
                             nullptr}};
const SchemePage kFlatRoof90{{},
                             kFlatRoofParts,
                             {&MainWindowModel::flat90PressureF, &MainWindowModel::flat90PressureG,
                              &MainWindowModel::flat90PressureH, &MainWindowModel::flat90PressureI,
                              nullptr}};
const SchemePage kDuopitch0{
    {},
    kDuopitch0Sizes,
    {&MainWindowModel::duopitch0PressureF, &MainWindowModel::duopitch0PressureG,
     &MainWindowModel::duopitch0PressureH, &MainWindowModel::duopitch0PressureI,
     &MainWindowModel::duopitch0PressureJ}};
const SchemePage kDuopitch90{
    {},
    kDuopitch90Sizes,
    {&MainWindowModel::duopitch90PressureF, &MainWindowModel::duopitch90PressureG,
     &MainWindowModel::duopitch90PressureH, &MainWindowModel::duopitch90PressureI, nullptr}};
const SchemePage kMonopitch0{kMonopitch0Plan,
                             kMonopitch0Sizes,
                             {&MainWindowModel::monopitch0PressureF,
                              &MainWindowModel::monopitch0PressureG,
                              &MainWindowModel::monopitch0PressureH, nullptr, nullptr}};
const SchemePage kMonopitch180{kMonopitch180Plan,
                               kMonopitch180Sizes,
                               {&MainWindowModel::monopitch180PressureF,
                                &MainWindowModel::monopitch180PressureG,
                                &MainWindowModel::monopitch180PressureH, nullptr, nullptr}};
// Its own page's extents come with the plan sides; the roof step fills the
// flat-roof pages.
const SchemePage kMonopitch90{
    kMonopitch90Plan,
    kFlatRoofParts,
    {&MainWindowModel::monopitch90PressureF, &MainWindowModel::monopitch90PressureG,
     &MainWindowModel::monopitch90PressureH, &MainWindowModel::monopitch90PressureI, nullptr}};
const SchemePage kMonopitchCanopy{kMonopitchCanopyPlan,
                                  {},
                                  {&MainWindowModel::monopitchCanopyPressureA,
                                   &MainWindowModel::monopitchCanopyPressureB,
                                   &MainWindowModel::monopitchCanopyPressureC, nullptr, nullptr}};
const SchemePage kDuopitchCanopy{kDuopitchCanopyPlan,
                                 {},
                                 {&MainWindowModel::duopitchCanopyPressureA,
                                  &MainWindowModel::duopitchCanopyPressureB,
                                  &MainWindowModel::duopitchCanopyPressureC,
                                  &MainWindowModel::duopitchCanopyPressureD, nullptr}};

constexpr WallPage kFacade0{&MainWindowModel::wall0PressureA, &MainWindowModel::wall0PressureB,
                            &MainWindowModel::wall0PressureC, &MainWindowModel::wall0PressureE,
                            &MainWindowModel::wall0ExtentA,   &MainWindowModel::wall0ExtentB,
                            &MainWindowModel::wall0ExtentC};
constexpr WallPage kFacade90{&MainWindowModel::wall90PressureA, &MainWindowModel::wall90PressureB,
                             &MainWindowModel::wall90PressureC, &MainWindowModel::wall90PressureE,
                             &MainWindowModel::wall90ExtentA,   &MainWindowModel::wall90ExtentB,
                             &MainWindowModel::wall90ExtentC};

constexpr SpotKey pressure(char zone) {
    return SpotKey::pressure(zone);
}
constexpr SpotKey distance(drawings::Dimension dimension) {
    return SpotKey::distance(dimension);
}

// The fields of each notebook page, in the order of the sketch's spots.
constexpr PageField kFlatRoof0Fields[] = {
    {pressure('F'), &M::flat0PressureF},
    {pressure('G'), &M::flat0PressureG},
    {pressure('H'), &M::flat0PressureH},
    {pressure('I'), &M::flat0PressureI},
    {distance(P::QuarterOfE), &M::flat0QuarterE},
    {distance(P::MiddleZoneWidth), &M::flat0MiddleWidth},
    {distance(P::QuarterOfE), &M::flat0SecondQuarterE},
    {distance(P::B), &M::flat0PlanB},
    {distance(P::TenthOfE), &M::flat0TenthE},
    {distance(P::HalfOfE), &M::flat0HalfE},
    {distance(P::D), &M::flat0PlanD},
};
constexpr PageField kFlatRoof90Fields[] = {
    {pressure('F'), &M::flat90PressureF},    {pressure('G'), &M::flat90PressureG},
    {pressure('H'), &M::flat90PressureH},    {pressure('I'), &M::flat90PressureI},
    {distance(P::B), &M::flat90PlanB},       {distance(P::TenthOfE), &M::flat90TenthE},
    {distance(P::HalfOfE), &M::flat90HalfE}, {distance(P::D), &M::flat90PlanD},
};
constexpr PageField kDuopitch0Fields[] = {
    {pressure('F'), &M::duopitch0PressureF},
    {pressure('G'), &M::duopitch0PressureG},
    {pressure('H'), &M::duopitch0PressureH},
    {pressure('J'), &M::duopitch0PressureJ},
    {pressure('I'), &M::duopitch0PressureI},
    {distance(P::QuarterOfE), &M::duopitch0QuarterE},
    {distance(P::MiddleZoneWidth), &M::duopitch0MiddleWidth},
    {distance(P::TenthOfE), &M::duopitch0TenthE},
};
constexpr PageField kDuopitch90Fields[] = {
    {pressure('F'), &M::duopitch90PressureF},      {pressure('G'), &M::duopitch90PressureG},
    {pressure('H'), &M::duopitch90PressureH},      {pressure('I'), &M::duopitch90PressureI},
    {distance(P::TenthOfE), &M::duopitch90TenthE}, {distance(P::HalfOfE), &M::duopitch90HalfE},
};
constexpr PageField kMonopitch0Fields[] = {
    {pressure('F'), &M::monopitch0PressureF},
    {pressure('G'), &M::monopitch0PressureG},
    {pressure('H'), &M::monopitch0PressureH},
    {distance(P::QuarterOfE), &M::monopitch0QuarterE},
    {distance(P::MiddleZoneWidth), &M::monopitch0MiddleWidth},
    {distance(P::B), &M::monopitch0PlanB},
    {distance(P::TenthOfE), &M::monopitch0TenthE},
    {distance(P::D), &M::monopitch0PlanD},
};
constexpr PageField kMonopitch180Fields[] = {
    {pressure('F'), &M::monopitch180PressureF},
    {pressure('G'), &M::monopitch180PressureG},
    {pressure('H'), &M::monopitch180PressureH},
    {distance(P::QuarterOfE), &M::monopitch180QuarterE},
    {distance(P::MiddleZoneWidth), &M::monopitch180MiddleWidth},
    {distance(P::B), &M::monopitch180PlanB},
    {distance(P::TenthOfE), &M::monopitch180TenthE},
    {distance(P::D), &M::monopitch180PlanD},
};
constexpr PageField kMonopitch90Fields[] = {
    {pressure('F'), &M::monopitch90PressureF},    {pressure('G'), &M::monopitch90PressureG},
    {pressure('H'), &M::monopitch90PressureH},    {pressure('I'), &M::monopitch90PressureI},
    {distance(P::B), &M::monopitch90PlanB},       {distance(P::TenthOfE), &M::monopitch90TenthE},
    {distance(P::HalfOfE), &M::monopitch90HalfE}, {distance(P::D), &M::monopitch90PlanD},
};
constexpr PageField kMonopitchCanopyFields[] = {
    {pressure('C'), &M::monopitchCanopyPressureC},
    {pressure('B'), &M::monopitchCanopyPressureB},
    {pressure('A'), &M::monopitchCanopyPressureA},
    {distance(P::D), &M::monopitchCanopyPlanD},
    {distance(P::EdgeStripD), &M::monopitchCanopyEdgeStripD},
    {distance(P::EdgeStripB), &M::monopitchCanopyEdgeStripB},
    {distance(P::B), &M::monopitchCanopyPlanB},
    {SpotKey::forcePressure(), &M::forcePressureField},
};
constexpr PageField kDuopitchCanopyFields[] = {
    {pressure('C'), &M::duopitchCanopyPressureC},
    {pressure('B'), &M::duopitchCanopyPressureB},
    {pressure('A'), &M::duopitchCanopyPressureA},
    {pressure('D'), &M::duopitchCanopyPressureD},
    {distance(P::D), &M::duopitchCanopyPlanD},
    {distance(P::EdgeStripD), &M::duopitchCanopyEdgeStripD},
    {distance(P::RidgeStrip), &M::duopitchCanopyRidgeStrip},
    {distance(P::EdgeStripB), &M::duopitchCanopyEdgeStripB},
    {distance(P::B), &M::duopitchCanopyPlanB},
    {SpotKey::forcePressure(), &M::forcePressureField},
};
constexpr PageField kFacade0Fields[] = {
    {pressure('E'), &M::wall0PressureE},        {distance(P::B), &M::wall0PlanB},
    {distance(P::D), &M::wall0PlanD},           {pressure('A'), &M::wall0PressureA},
    {pressure('B'), &M::wall0PressureB},        {pressure('C'), &M::wall0PressureC},
    {distance(P::WallZoneA), &M::wall0ExtentA}, {distance(P::WallZoneB), &M::wall0ExtentB},
    {distance(P::WallZoneC), &M::wall0ExtentC},
};
constexpr PageField kFacade90Fields[] = {
    {pressure('E'), &M::wall90PressureE},        {distance(P::D), &M::wall90PlanD},
    {pressure('A'), &M::wall90PressureA},        {pressure('B'), &M::wall90PressureB},
    {pressure('C'), &M::wall90PressureC},        {distance(P::WallZoneA), &M::wall90ExtentA},
    {distance(P::WallZoneB), &M::wall90ExtentB}, {distance(P::WallZoneC), &M::wall90ExtentC},
};

constexpr std::pair<std::string_view, std::span<const PageField>> kPageFields[] = {
    {"1-W0", kFlatRoof0Fields},          {"2-W90", kFlatRoof90Fields},
    {"3-W0", kDuopitch0Fields},          {"4-W90", kDuopitch90Fields},
    {"5-W0", kMonopitch0Fields},         {"6-W180", kMonopitch180Fields},
    {"7-W90", kMonopitch90Fields},       {"8-NAVES", kMonopitchCanopyFields},
    {"9-NavesD", kDuopitchCanopyFields}, {"Fasade0", kFacade0Fields},
    {"Fasade90", kFacade90Fields},
};

// A canopy's zone D runs along the ridge, with the ridge strip.
constexpr std::size_t kCanopyRidgeZone = 3;

} // namespace

const SchemePage& schemePage(SchemeId id) {
    switch (id) {
    case SchemeId::FlatRoof0:
        return kFlatRoof0;
    case SchemeId::FlatRoof90:
        return kFlatRoof90;
    case SchemeId::Duopitch0:
        return kDuopitch0;
    case SchemeId::Duopitch90:
        return kDuopitch90;
    case SchemeId::Monopitch0:
        return kMonopitch0;
    case SchemeId::Monopitch180:
        return kMonopitch180;
    case SchemeId::Monopitch90:
        return kMonopitch90;
    case SchemeId::MonopitchCanopy:
        return kMonopitchCanopy;
    case SchemeId::DuopitchCanopy:
        return kDuopitchCanopy;
    }
    throw std::out_of_range("no scheme page");
}

std::span<const PageField> pageFields(std::string_view pageName) {
    for (const auto& [name, fields] : kPageFields) {
        if (name == pageName) {
            return fields;
        }
    }
    return {};
}

std::span<const SizeField> buildingDimensionFields() {
    return kDimensions;
}

const WallPage& wallPage(schemes::WindDirection direction) {
    return direction == schemes::WindDirection::Deg0 ? kFacade0 : kFacade90;
}

std::vector<MainField> canopyFieldsEmptiedByItsRun(const schemes::Scheme& scheme) {
    const SchemePage& page = schemePage(scheme.id);
    std::vector<MainField> fields;
    for (std::size_t i = 0; i < scheme.roofZones; ++i) {
        fields.push_back(page.zonePressures[i]);
    }
    for (const SizeField& f : page.planSizes) {
        if (f.size != drawings::Dimension::RidgeStrip) {
            fields.push_back(f.field);
        }
    }
    return fields;
}

std::vector<MainField> fieldsEmptiedByEveryRun() {
    std::vector<MainField> fields;
    for (const schemes::WindDirection direction :
         {schemes::WindDirection::Deg0, schemes::WindDirection::Deg90}) {
        const WallPage& walls = wallPage(direction);
        fields.insert(fields.end(), {walls.zoneA, walls.zoneB, walls.zoneC, walls.zoneE});
    }
    for (const schemes::Scheme& scheme : schemes::SchemeCatalogue) {
        if (scheme.kind == schemes::SchemeKind::Building) {
            const SchemePage& page = schemePage(scheme.id);
            fields.insert(fields.end(), page.zonePressures.begin(),
                          page.zonePressures.begin() + scheme.roofZones);
            continue;
        }
        for (const MainField field : canopyFieldsEmptiedByItsRun(scheme)) {
            if (field != schemePage(scheme.id).zonePressures[kCanopyRidgeZone]) {
                fields.push_back(field);
            }
        }
    }
    // A canopy's cf * qp; it stays empty when no cf is given.
    fields.push_back(&MainWindowModel::forcePressureField);
    return fields;
}

} // namespace zarvo
