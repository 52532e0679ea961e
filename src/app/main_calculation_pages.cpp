// Which fields of the main window's scheme and facade pages show each
// scheme's results, and the fields every run empties first, derived from
// them.
#include "app/main_calculation.h"

#include <stdexcept>

namespace zarvo {

namespace {

using P = PictureSize;
using schemes::SchemeId;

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
        if (f.size != PictureSize::RidgeStrip) {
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
