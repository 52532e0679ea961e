// The ranges a run accepts: each input at and beyond its bounds, for a
// building and for a canopy, with the message that names the field and the
// range.
#include "calc/building_run.h"
#include "calc/canopy_run.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace zarvo::calc;
using zarvo::schemes::SchemeId;
using zarvo::schemes::schemeOf;

BuildingInputs startUpInputs() {
    BuildingInputs in;
    in.site = {0.43, 0.2343, 1, 1, 1, 10};
    in.h = 6;
    in.longSide = 30;
    in.shortSide = 12;
    in.cpi = -0.3;
    in.walls = {-1.2, -0.8, -0.5, 0.8, -0.7};
    in.roof = {-0.9, -0.8, -0.3, -0.4, -1.0};
    return in;
}

struct LimitCase {
    const char* name;
    std::function<void(BuildingInputs&)> change;
    // The message of the refusal; empty when the value is taken.
    std::string refusal;
};

void PrintTo(const LimitCase& c, std::ostream* os) {
    *os << c.name;
}

const LimitCase kLimits[] = {
    {"QbZero", [](BuildingInputs& in) { in.site.qb0 = 0; },
     "Базово налягане на вятъра qb,0 = 0: допустимо е qb,0 > 0 kN/m²"},
    {"QbTiny", [](BuildingInputs& in) { in.site.qb0 = 1e-9; }, ""},
    {"HeightZero", [](BuildingInputs& in) { in.h = 0; },
     "Височина h = 0: допустимо е 0 < h ≤ 200 m"},
    {"HeightNegative", [](BuildingInputs& in) { in.h = -5; },
     "Височина h = -5: допустимо е 0 < h ≤ 200 m"},
    {"HeightAt200", [](BuildingInputs& in) { in.h = 200; }, ""},
    {"HeightAbove200", [](BuildingInputs& in) { in.h = 200.01; },
     "Височина h = 200.01: допустимо е 0 < h ≤ 200 m"},
    {"LongSideZero", [](BuildingInputs& in) { in.longSide = 0; },
     "Дълга страна b = 0: допустимо е b > 0 m"},
    {"ShortSideNegative", [](BuildingInputs& in) { in.shortSide = -5; },
     "Къса страна d = -5: допустимо е d > 0 m"},
    {"KrZero", [](BuildingInputs& in) { in.site.kr = 0; },
     "Коефициент на терена kr = 0: допустимо е kr > 0"},
    {"CdirNegative", [](BuildingInputs& in) { in.site.cdir = -1; },
     "Коефициент на посоката cdir = -1: допустимо е 0 < cdir ≤ 1"},
    {"CdirZero", [](BuildingInputs& in) { in.site.cdir = 0; },
     "Коефициент на посоката cdir = 0: допустимо е 0 < cdir ≤ 1"},
    {"CdirOne", [](BuildingInputs& in) { in.site.cdir = 1; }, ""},
    {"CseasonAboveOne", [](BuildingInputs& in) { in.site.cseason = 1.1; },
     "Сезонен коефициент cseason = 1.1: допустимо е 0 < cseason ≤ 1"},
    {"Z0Zero", [](BuildingInputs& in) { in.site.z0 = 0; },
     "Грапавост на терена z0 = 0: допустимо е z0 > 0 m"},
    {"ZminZero", [](BuildingInputs& in) { in.site.zmin = 0; }, ""},
    {"ZminNegative", [](BuildingInputs& in) { in.site.zmin = -1; },
     "Минимална височина zmin = -1: допустимо е zmin ≥ 0 m"},
    {"CpiFive", [](BuildingInputs& in) { in.cpi = 5; },
     "Вътрешно налягане cpi = 5: допустимо е -2.5 ≤ cpi ≤ 1"},
    {"CpiLowest", [](BuildingInputs& in) { in.cpi = -2.5; }, ""},
    {"CpiOne", [](BuildingInputs& in) { in.cpi = 1; }, ""},
    {"CpiBelowLowest", [](BuildingInputs& in) { in.cpi = -2.51; },
     "Вътрешно налягане cpi = -2.51: допустимо е -2.5 ≤ cpi ≤ 1"},
    // The first input out of range in reading order is the one named.
    {"FirstInReadingOrder",
     [](BuildingInputs& in) {
         in.cpi = 5;
         in.site.z0 = 0;
         in.shortSide = 0;
     },
     "Къса страна d = 0: допустимо е d > 0 m"},
};

class BuildingLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(BuildingLimits, RefusedBeforeAnyResultOrTaken) {
    const LimitCase& c = GetParam();
    BuildingInputs in = startUpInputs();
    c.change(in);
    const BuildingResult r = runBuilding(schemeOf(SchemeId::Duopitch0), in);
    if (c.refusal.empty()) {
        EXPECT_FALSE(r.failure) << r.failure->message;
        EXPECT_TRUE(r.pressures);
        return;
    }
    ASSERT_TRUE(r.failure);
    EXPECT_EQ(r.failure->kind, RunError::Kind::Refused);
    EXPECT_EQ(r.failure->message, c.refusal);
    EXPECT_FALSE(r.vb0);
    EXPECT_FALSE(r.h);
}

INSTANTIATE_TEST_SUITE_P(Inputs, BuildingLimits, ::testing::ValuesIn(kLimits),
                         [](const auto& info) { return std::string(info.param.name); });

// A canopy has no internal pressure: whatever cpi holds is not checked, the
// rest is checked as for a building.
TEST(CanopyLimits, ChecksTheSiteAndPlanButNoCpi) {
    CanopyInputs in;
    in.site = {0.43, 0.2343, 1, 1, 1, 10};
    in.h = 6;
    in.longSide = 30;
    in.shortSide = 12;
    in.roof = {-0.7, -1.2, -1.4, -1.6, 0};
    const auto& scheme = schemeOf(SchemeId::DuopitchCanopy);
    const CanopyResult taken = runCanopy(scheme, in);
    EXPECT_FALSE(taken.failure) << taken.failure->message;

    in.h = 250;
    const CanopyResult refused = runCanopy(scheme, in);
    ASSERT_TRUE(refused.failure);
    EXPECT_EQ(refused.failure->message, "Височина h = 250: допустимо е 0 < h ≤ 200 m");
    EXPECT_FALSE(refused.vb0);
    EXPECT_FALSE(refused.plan);
}

} // namespace
