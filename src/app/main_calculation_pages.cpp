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
    {&MainWindowModel::b1_Edit, P::B},    {&MainWindowModel::d1_Edit, P::D},
    {&MainWindowModel::L0_Edit, P::B},    {&MainWindowModel::L90_Edit, P::D},
    {&MainWindowModel::L0901_Edit, P::D}, {&MainWindowModel::L901_Edit, P::B},
    {&MainWindowModel::L0902_Edit, P::D},
};

// The e/2, e/4 and e/10 fields of both flat-roof pages.
constexpr SizeField kFlatRoofParts[] = {
    {&MainWindowModel::e050_Edit, P::HalfOfE},    {&MainWindowModel::e0501_Edit, P::HalfOfE},
    {&MainWindowModel::e025_Edit, P::QuarterOfE}, {&MainWindowModel::e0251_Edit, P::QuarterOfE},
    {&MainWindowModel::e010_Edit, P::TenthOfE},   {&MainWindowModel::e0101_Edit, P::TenthOfE},
};
constexpr SizeField kFlatRoof0Sizes[] = {
    kFlatRoofParts[0],
    kFlatRoofParts[1],
    kFlatRoofParts[2],
    kFlatRoofParts[3],
    kFlatRoofParts[4],
    kFlatRoofParts[5],
    {&MainWindowModel::W0fb050e_Edit, P::MiddleZoneWidth},
};
constexpr SizeField kDuopitch0Sizes[] = {
    {&MainWindowModel::W0db050e_Edit, P::MiddleZoneWidth},
    {&MainWindowModel::W0d025e_Edit, P::QuarterOfE},
    {&MainWindowModel::W0d010e_Edit, P::TenthOfE},
};
constexpr SizeField kDuopitch90Sizes[] = {
    {&MainWindowModel::W90d050e_Edit, P::HalfOfE},
    {&MainWindowModel::W90d010e_Edit, P::TenthOfE},
};
constexpr SizeField kMonopitch0Plan[] = {{&MainWindowModel::zL0_Edit, P::B},
                                         {&MainWindowModel::zL90_Edit, P::D}};
constexpr SizeField kMonopitch0Sizes[] = {
    {&MainWindowModel::ze025_Edit, P::QuarterOfE},
    {&MainWindowModel::ze010_Edit, P::TenthOfE},
    {&MainWindowModel::W5fb050e_Edit, P::MiddleZoneWidth},
};
constexpr SizeField kMonopitch180Plan[] = {{&MainWindowModel::w6L180_Edit, P::B},
                                           {&MainWindowModel::w6L90_Edit, P::D}};
constexpr SizeField kMonopitch180Sizes[] = {
    {&MainWindowModel::w6e025_Edit, P::QuarterOfE},
    {&MainWindowModel::w6010_Edit, P::TenthOfE},
    {&MainWindowModel::W6fb050e_Edit, P::MiddleZoneWidth},
    {&MainWindowModel::W0fb050e_Edit, P::MiddleZoneWidth},
};
// The 90 degree page shows its extents with the plan sides, before the
// common dimension texts.
constexpr SizeField kMonopitch90Plan[] = {
    {&MainWindowModel::w7L0_Edit, P::D},
    {&MainWindowModel::w7L90_Edit, P::B},
    {&MainWindowModel::eField, P::E},
    {&MainWindowModel::e900501_Edit, P::HalfOfE},
    {&MainWindowModel::w7e010_Edit, P::TenthOfE},
};
constexpr SizeField kMonopitchCanopyPlan[] = {
    {&MainWindowModel::Naves_b_Edit, P::B},
    {&MainWindowModel::Naves_b10_Edit, P::EdgeStripB},
    {&MainWindowModel::Naves_d_Edit, P::D},
    {&MainWindowModel::Naves_d10_Edit, P::EdgeStripD},
};
constexpr SizeField kDuopitchCanopyPlan[] = {
    {&MainWindowModel::DNaves_b_Edit, P::B},
    {&MainWindowModel::DNaves_b10_Edit, P::EdgeStripB},
    {&MainWindowModel::DNaves_d_Edit, P::D},
    {&MainWindowModel::DNaves_d10_Edit, P::EdgeStripD},
    {&MainWindowModel::DNaves_d05_Edit, P::RidgeStrip},
};

const SchemePage kFlatRoof0{{},
                            kFlatRoof0Sizes,
                            {&MainWindowModel::zoneF_Edit, &MainWindowModel::zoneG_Edit,
                             &MainWindowModel::zoneH_Edit, &MainWindowModel::zoneI_Edit, nullptr}};
const SchemePage kFlatRoof90{{},
                             kFlatRoofParts,
                             {&MainWindowModel::zoneF90_Edit, &MainWindowModel::zoneG90_Edit,
                              &MainWindowModel::zoneH90_Edit, &MainWindowModel::zoneI90_Edit,
                              nullptr}};
const SchemePage kDuopitch0{{},
                            kDuopitch0Sizes,
                            {&MainWindowModel::F0_Edit, &MainWindowModel::G0_Edit,
                             &MainWindowModel::H0_Edit, &MainWindowModel::I0_Edit,
                             &MainWindowModel::J0_Edit}};
const SchemePage kDuopitch90{{},
                             kDuopitch90Sizes,
                             {&MainWindowModel::F90_Edit, &MainWindowModel::G90_Edit,
                              &MainWindowModel::H90_Edit, &MainWindowModel::I90_Edit, nullptr}};
const SchemePage kMonopitch0{kMonopitch0Plan,
                             kMonopitch0Sizes,
                             {&MainWindowModel::zF0_Edit, &MainWindowModel::zG0_Edit,
                              &MainWindowModel::zH0_Edit, nullptr, nullptr}};
const SchemePage kMonopitch180{kMonopitch180Plan,
                               kMonopitch180Sizes,
                               {&MainWindowModel::zF180_Edit, &MainWindowModel::zG180_Edit,
                                &MainWindowModel::zH180_Edit, nullptr, nullptr}};
// Its own page's extents come with the plan sides; the roof step fills the
// flat-roof pages.
const SchemePage kMonopitch90{kMonopitch90Plan,
                              kFlatRoofParts,
                              {&MainWindowModel::zF90_Edit, &MainWindowModel::zG90_Edit,
                               &MainWindowModel::zH90_Edit, &MainWindowModel::zI90_Edit, nullptr}};
const SchemePage kMonopitchCanopy{kMonopitchCanopyPlan,
                                  {},
                                  {&MainWindowModel::NavesZoneA_Edit,
                                   &MainWindowModel::NavesZoneB_Edit,
                                   &MainWindowModel::NavesZoneC_Edit, nullptr, nullptr}};
const SchemePage kDuopitchCanopy{
    kDuopitchCanopyPlan,
    {},
    {&MainWindowModel::DNavesZoneA_Edit, &MainWindowModel::DNavesZoneB_Edit,
     &MainWindowModel::DNavesZoneC_Edit, &MainWindowModel::DNavesZoneD_Edit, nullptr}};

constexpr WallPage kFacade0{&MainWindowModel::zoneA_Edit, &MainWindowModel::zoneB_Edit,
                            &MainWindowModel::zoneC_Edit, &MainWindowModel::zoneE_Edit,
                            &MainWindowModel::e020_Edit,  &MainWindowModel::e080_Edit,
                            &MainWindowModel::de1_Edit};
constexpr WallPage kFacade90{&MainWindowModel::zoneA90_Edit, &MainWindowModel::zoneB90_Edit,
                             &MainWindowModel::zoneC90_Edit, &MainWindowModel::zoneE90_Edit,
                             &MainWindowModel::e0201_Edit,   &MainWindowModel::e0801_Edit,
                             &MainWindowModel::de_Edit};

constexpr SpotKey pressure(char zone) {
    return SpotKey::pressure(zone);
}
constexpr SpotKey distance(drawings::Dimension dimension) {
    return SpotKey::distance(dimension);
}

// The fields of each notebook page, in the order of the sketch's spots.
constexpr PageField kFlatRoof0Fields[] = {
    {pressure('F'), &M::zoneF_Edit},
    {pressure('G'), &M::zoneG_Edit},
    {pressure('H'), &M::zoneH_Edit},
    {pressure('I'), &M::zoneI_Edit},
    {distance(P::QuarterOfE), &M::e025_Edit},
    {distance(P::MiddleZoneWidth), &M::W0fb050e_Edit},
    {distance(P::QuarterOfE), &M::e0251_Edit},
    {distance(P::B), &M::b1_Edit},
    {distance(P::TenthOfE), &M::e010_Edit},
    {distance(P::HalfOfE), &M::e050_Edit},
    {distance(P::D), &M::d1_Edit},
};
constexpr PageField kFlatRoof90Fields[] = {
    {pressure('F'), &M::zoneF90_Edit},      {pressure('G'), &M::zoneG90_Edit},
    {pressure('H'), &M::zoneH90_Edit},      {pressure('I'), &M::zoneI90_Edit},
    {distance(P::B), &M::L901_Edit},        {distance(P::TenthOfE), &M::e0101_Edit},
    {distance(P::HalfOfE), &M::e0501_Edit}, {distance(P::D), &M::L0901_Edit},
};
constexpr PageField kDuopitch0Fields[] = {
    {pressure('F'), &M::F0_Edit},
    {pressure('G'), &M::G0_Edit},
    {pressure('H'), &M::H0_Edit},
    {pressure('J'), &M::J0_Edit},
    {pressure('I'), &M::I0_Edit},
    {distance(P::QuarterOfE), &M::W0d025e_Edit},
    {distance(P::MiddleZoneWidth), &M::W0db050e_Edit},
    {distance(P::TenthOfE), &M::W0d010e_Edit},
};
constexpr PageField kDuopitch90Fields[] = {
    {pressure('F'), &M::F90_Edit},
    {pressure('G'), &M::G90_Edit},
    {pressure('H'), &M::H90_Edit},
    {pressure('I'), &M::I90_Edit},
    {distance(P::TenthOfE), &M::W90d010e_Edit},
    {distance(P::HalfOfE), &M::W90d050e_Edit},
};
constexpr PageField kMonopitch0Fields[] = {
    {pressure('F'), &M::zF0_Edit},
    {pressure('G'), &M::zG0_Edit},
    {pressure('H'), &M::zH0_Edit},
    {distance(P::QuarterOfE), &M::ze025_Edit},
    {distance(P::MiddleZoneWidth), &M::W5fb050e_Edit},
    {distance(P::B), &M::zL0_Edit},
    {distance(P::TenthOfE), &M::ze010_Edit},
    {distance(P::D), &M::zL90_Edit},
};
constexpr PageField kMonopitch180Fields[] = {
    {pressure('F'), &M::zF180_Edit},
    {pressure('G'), &M::zG180_Edit},
    {pressure('H'), &M::zH180_Edit},
    {distance(P::QuarterOfE), &M::w6e025_Edit},
    {distance(P::MiddleZoneWidth), &M::W6fb050e_Edit},
    {distance(P::B), &M::w6L180_Edit},
    {distance(P::TenthOfE), &M::w6010_Edit},
    {distance(P::D), &M::w6L90_Edit},
};
constexpr PageField kMonopitch90Fields[] = {
    {pressure('F'), &M::zF90_Edit},           {pressure('G'), &M::zG90_Edit},
    {pressure('H'), &M::zH90_Edit},           {pressure('I'), &M::zI90_Edit},
    {distance(P::B), &M::w7L90_Edit},         {distance(P::TenthOfE), &M::w7e010_Edit},
    {distance(P::HalfOfE), &M::e900501_Edit}, {distance(P::D), &M::w7L0_Edit},
};
constexpr PageField kMonopitchCanopyFields[] = {
    {pressure('C'), &M::NavesZoneC_Edit},
    {pressure('B'), &M::NavesZoneB_Edit},
    {pressure('A'), &M::NavesZoneA_Edit},
    {distance(P::D), &M::Naves_d_Edit},
    {distance(P::EdgeStripD), &M::Naves_d10_Edit},
    {distance(P::EdgeStripB), &M::Naves_b10_Edit},
    {distance(P::B), &M::Naves_b_Edit},
    {SpotKey::forcePressure(), &M::forcePressureField},
};
constexpr PageField kDuopitchCanopyFields[] = {
    {pressure('C'), &M::DNavesZoneC_Edit},
    {pressure('B'), &M::DNavesZoneB_Edit},
    {pressure('A'), &M::DNavesZoneA_Edit},
    {pressure('D'), &M::DNavesZoneD_Edit},
    {distance(P::D), &M::DNaves_d_Edit},
    {distance(P::EdgeStripD), &M::DNaves_d10_Edit},
    {distance(P::RidgeStrip), &M::DNaves_d05_Edit},
    {distance(P::EdgeStripB), &M::DNaves_b10_Edit},
    {distance(P::B), &M::DNaves_b_Edit},
    {SpotKey::forcePressure(), &M::forcePressureField},
};
constexpr PageField kFacade0Fields[] = {
    {pressure('E'), &M::zoneE_Edit},         {distance(P::B), &M::L0_Edit},
    {distance(P::D), &M::L90_Edit},          {pressure('A'), &M::zoneA_Edit},
    {pressure('B'), &M::zoneB_Edit},         {pressure('C'), &M::zoneC_Edit},
    {distance(P::WallZoneA), &M::e020_Edit}, {distance(P::WallZoneB), &M::e080_Edit},
    {distance(P::WallZoneC), &M::de1_Edit},
};
constexpr PageField kFacade90Fields[] = {
    {pressure('E'), &M::zoneE90_Edit},        {distance(P::D), &M::L0902_Edit},
    {pressure('A'), &M::zoneA90_Edit},        {pressure('B'), &M::zoneB90_Edit},
    {pressure('C'), &M::zoneC90_Edit},        {distance(P::WallZoneA), &M::e0201_Edit},
    {distance(P::WallZoneB), &M::e0801_Edit}, {distance(P::WallZoneC), &M::de_Edit},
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

drawings::PageValues shownPageValues(const MainWindowModel& form, std::string_view pageName) {
    drawings::PageValues values;
    for (const PageField& f : pageFields(pageName)) {
        const TextField& field = form.*f.field;
        if (field.visible() && !field.text().empty()) {
            values.emplace(f.key, drawings::ShownValue{field.text(), f.key.kind()});
        }
    }
    return values;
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
