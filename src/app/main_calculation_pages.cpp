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
    {&TForm1::b1_Edit, P::B},    {&TForm1::d1_Edit, P::D},    {&TForm1::L0_Edit, P::B},
    {&TForm1::L90_Edit, P::D},   {&TForm1::L0901_Edit, P::D}, {&TForm1::L901_Edit, P::B},
    {&TForm1::L0902_Edit, P::D},
};

// The e/2, e/4 and e/10 fields of both flat-roof pages.
constexpr SizeField kFlatRoofParts[] = {
    {&TForm1::e050_Edit, P::HalfOfE},    {&TForm1::e0501_Edit, P::HalfOfE},
    {&TForm1::e025_Edit, P::QuarterOfE}, {&TForm1::e0251_Edit, P::QuarterOfE},
    {&TForm1::e010_Edit, P::TenthOfE},   {&TForm1::e0101_Edit, P::TenthOfE},
};
constexpr SizeField kFlatRoof0Sizes[] = {
    kFlatRoofParts[0],
    kFlatRoofParts[1],
    kFlatRoofParts[2],
    kFlatRoofParts[3],
    kFlatRoofParts[4],
    kFlatRoofParts[5],
    {&TForm1::W0fb050e_Edit, P::MiddleZoneWidth},
};
constexpr SizeField kDuopitch0Sizes[] = {
    {&TForm1::W0db050e_Edit, P::MiddleZoneWidth},
    {&TForm1::W0d025e_Edit, P::QuarterOfE},
    {&TForm1::W0d010e_Edit, P::TenthOfE},
};
constexpr SizeField kDuopitch90Sizes[] = {
    {&TForm1::W90d050e_Edit, P::HalfOfE},
    {&TForm1::W90d010e_Edit, P::TenthOfE},
};
constexpr SizeField kMonopitch0Plan[] = {{&TForm1::zL0_Edit, P::B}, {&TForm1::zL90_Edit, P::D}};
constexpr SizeField kMonopitch0Sizes[] = {
    {&TForm1::ze025_Edit, P::QuarterOfE},
    {&TForm1::ze010_Edit, P::TenthOfE},
    {&TForm1::W5fb050e_Edit, P::MiddleZoneWidth},
};
constexpr SizeField kMonopitch180Plan[] = {{&TForm1::w6L180_Edit, P::B},
                                           {&TForm1::w6L90_Edit, P::D}};
constexpr SizeField kMonopitch180Sizes[] = {
    {&TForm1::w6e025_Edit, P::QuarterOfE},
    {&TForm1::w6010_Edit, P::TenthOfE},
    {&TForm1::W6fb050e_Edit, P::MiddleZoneWidth},
    {&TForm1::W0fb050e_Edit, P::MiddleZoneWidth},
};
// The 90 degree page shows its extents with the plan sides, before the
// common dimension texts.
constexpr SizeField kMonopitch90Plan[] = {
    {&TForm1::w7L0_Edit, P::D},          {&TForm1::w7L90_Edit, P::B},
    {&TForm1::emin_Edit, P::E},          {&TForm1::e900501_Edit, P::HalfOfE},
    {&TForm1::w7e010_Edit, P::TenthOfE},
};
constexpr SizeField kMonopitchCanopyPlan[] = {
    {&TForm1::Naves_b_Edit, P::B},
    {&TForm1::Naves_b10_Edit, P::EdgeStripB},
    {&TForm1::Naves_d_Edit, P::D},
    {&TForm1::Naves_d10_Edit, P::EdgeStripD},
};
constexpr SizeField kDuopitchCanopyPlan[] = {
    {&TForm1::DNaves_b_Edit, P::B},
    {&TForm1::DNaves_b10_Edit, P::EdgeStripB},
    {&TForm1::DNaves_d_Edit, P::D},
    {&TForm1::DNaves_d10_Edit, P::EdgeStripD},
    {&TForm1::DNaves_d05_Edit, P::RidgeStrip},
};

const SchemePage kFlatRoof0{
    {},
    kFlatRoof0Sizes,
    {&TForm1::zoneF_Edit, &TForm1::zoneG_Edit, &TForm1::zoneH_Edit, &TForm1::zoneI_Edit, nullptr}};
const SchemePage kFlatRoof90{{},
                             kFlatRoofParts,
                             {&TForm1::zoneF90_Edit, &TForm1::zoneG90_Edit, &TForm1::zoneH90_Edit,
                              &TForm1::zoneI90_Edit, nullptr}};
const SchemePage kDuopitch0{
    {},
    kDuopitch0Sizes,
    {&TForm1::F0_Edit, &TForm1::G0_Edit, &TForm1::H0_Edit, &TForm1::I0_Edit, &TForm1::J0_Edit}};
const SchemePage kDuopitch90{
    {},
    kDuopitch90Sizes,
    {&TForm1::F90_Edit, &TForm1::G90_Edit, &TForm1::H90_Edit, &TForm1::I90_Edit, nullptr}};
const SchemePage kMonopitch0{
    kMonopitch0Plan,
    kMonopitch0Sizes,
    {&TForm1::zF0_Edit, &TForm1::zG0_Edit, &TForm1::zH0_Edit, nullptr, nullptr}};
const SchemePage kMonopitch180{
    kMonopitch180Plan,
    kMonopitch180Sizes,
    {&TForm1::zF180_Edit, &TForm1::zG180_Edit, &TForm1::zH180_Edit, nullptr, nullptr}};
// Its own page's extents come with the plan sides; the roof step fills the
// flat-roof pages.
const SchemePage kMonopitch90{
    kMonopitch90Plan,
    kFlatRoofParts,
    {&TForm1::zF90_Edit, &TForm1::zG90_Edit, &TForm1::zH90_Edit, &TForm1::zI90_Edit, nullptr}};
const SchemePage kMonopitchCanopy{kMonopitchCanopyPlan,
                                  {},
                                  {&TForm1::NavesZoneA_Edit, &TForm1::NavesZoneB_Edit,
                                   &TForm1::NavesZoneC_Edit, nullptr, nullptr}};
const SchemePage kDuopitchCanopy{kDuopitchCanopyPlan,
                                 {},
                                 {&TForm1::DNavesZoneA_Edit, &TForm1::DNavesZoneB_Edit,
                                  &TForm1::DNavesZoneC_Edit, &TForm1::DNavesZoneD_Edit, nullptr}};

constexpr WallPage kFacade0{&TForm1::zoneA_Edit, &TForm1::zoneB_Edit, &TForm1::zoneC_Edit,
                            &TForm1::zoneE_Edit, &TForm1::e020_Edit,  &TForm1::e080_Edit,
                            &TForm1::de1_Edit};
constexpr WallPage kFacade90{&TForm1::zoneA90_Edit, &TForm1::zoneB90_Edit, &TForm1::zoneC90_Edit,
                             &TForm1::zoneE90_Edit, &TForm1::e0201_Edit,   &TForm1::e0801_Edit,
                             &TForm1::de_Edit};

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
    return fields;
}

} // namespace zarvo
