// The main window's fields of each scheme's pages agree with the catalogue:
// a pressure field for every zone the scheme's run computes and none beyond,
// and only sizes a run of the scheme's kind computes.
#include "app/main_calculation.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Dimension = zarvo::drawings::Dimension;
using zarvo::schemes::SchemeKind;

bool isCanopySize(Dimension size) {
    return size == Dimension::EdgeStripB || size == Dimension::EdgeStripD ||
           size == Dimension::RidgeStrip;
}

TEST(SchemePages, AgreeWithTheCatalogue) {
    for (const zarvo::schemes::Scheme& scheme : zarvo::schemes::SchemeCatalogue) {
        SCOPED_TRACE(std::string(scheme.caption));
        const zarvo::SchemePage& page = zarvo::schemePage(scheme.id);
        for (std::size_t i = 0; i < page.zonePressures.size(); ++i) {
            EXPECT_EQ(page.zonePressures[i] != nullptr, i < scheme.roofZones) << "zone " << i;
        }
        const bool canopy = scheme.kind == SchemeKind::Canopy;
        for (const auto& sizes : {page.planSizes, page.roofSizes}) {
            for (const zarvo::SizeField& f : sizes) {
                EXPECT_TRUE(!isCanopySize(f.size) || canopy);
                EXPECT_TRUE(isCanopySize(f.size) || !canopy || f.size == Dimension::B ||
                            f.size == Dimension::D);
            }
        }
        EXPECT_TRUE(!canopy || page.roofSizes.empty());
    }
}

} // namespace
