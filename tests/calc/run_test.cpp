// The building and canopy runs of the calculation core on numbers: the
// worked example of the duopitch roof, and where a run stops, with what it
// computed before the failing step.
#include "calc/building_run.h"
#include "calc/canopy_run.h"

#include "core/number_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace zarvo::calc;
using zarvo::numberText;
using zarvo::schemes::SchemeId;
using zarvo::schemes::schemeOf;

// The start-up texts: terrain IV, a 6 m building of 30 m by 12 m, cpi -0.3,
// the default wall row and an interpolated duopitch row.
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

std::string shown(const std::optional<double>& value) {
    return value ? numberText(*value) : "-";
}

TEST(BuildingRun, WorkedExampleOfTheDuopitchRoof) {
    const BuildingResult r = runBuilding(schemeOf(SchemeId::Duopitch0), startUpInputs());
    ASSERT_FALSE(r.failure) << r.failure->message;
    EXPECT_EQ(shown(r.vb0), "26.23");
    EXPECT_EQ(r.e->e, 12);
    EXPECT_EQ(r.walls->wallCase, 1);
    EXPECT_EQ(shown(r.middleZoneWidth), "24");
    EXPECT_EQ(shown(r.hd), "0.5");
    EXPECT_EQ(shown(r.peak.qp), "0.5");
    EXPECT_EQ(numberText(r.wallCoefficients->windward), "0.73");
    EXPECT_EQ(numberText(r.wallCoefficients->leeward), "-0.37");
    const std::vector<std::string> expected{"-0.45", "-0.25", "-0.1", "0.51",  "-0.035",
                                            "-0.3",  "-0.25", "0",    "-0.05", "-0.35"};
    for (std::size_t zone = 0; zone < kZoneCount; ++zone) {
        EXPECT_EQ(numberText(r.pressures->w[zone]), expected[zone]) << "zone " << zone;
    }
}

// A scheme with fewer roof zones neither reads nor fills the others.
TEST(BuildingRun, OnlyTheSchemesRoofCellsAreRead) {
    BuildingInputs in = startUpInputs();
    in.roof[3] = Input::unreadable("x");
    in.roof[4] = Input::unreadable("y");
    const BuildingResult r = runBuilding(schemeOf(SchemeId::Monopitch0), in);
    ASSERT_FALSE(r.failure) << r.failure->message;
    EXPECT_EQ(r.pressures->w[8], 0);
    EXPECT_EQ(r.pressures->w[9], 0);

    const BuildingResult duopitch = runBuilding(schemeOf(SchemeId::Duopitch0), in);
    ASSERT_TRUE(duopitch.failure);
    EXPECT_EQ(duopitch.failure->message, "'x' is not a valid floating point value");
}

struct StopCase {
    const char* name;
    SchemeId scheme;
    std::function<void(BuildingInputs&)> change;
    RunError::Kind kind;
    const char* message;
    // The last result there, and the first one missing.
    std::function<bool(const BuildingResult&)> lastThere;
    std::function<bool(const BuildingResult&)> firstMissing;
};

void PrintTo(const StopCase& c, std::ostream* os) {
    *os << c.name;
}

const StopCase kStops[] = {
    {"QbNotANumber", SchemeId::Duopitch0,
     [](BuildingInputs& in) { in.site.qb0 = Input::unreadable("abc"); }, RunError::Kind::Conversion,
     "'abc' is not a valid floating point value", [](const BuildingResult&) { return true; },
     [](const BuildingResult& r) { return !r.vb0; }},
    // Inputs out of their range are refused before anything is computed,
    // in the order the run reads them, and before a later unreadable text.
    {"NegativeQbBeforeAnUnreadableHeight", SchemeId::Duopitch0,
     [](BuildingInputs& in) {
         in.site.qb0 = -0.43;
         in.h = Input::unreadable("");
     },
     RunError::Kind::Refused, "Базово налягане на вятъра qb,0 = -0.43: допустимо е qb,0 > 0 kN/m²",
     [](const BuildingResult&) { return true; }, [](const BuildingResult& r) { return !r.vb0; }},
    // cdir above 1 (the only way vb could overflow) is refused before an
    // unreadable cpi.
    {"CdirAboveOneBeforeAnUnreadableCpi", SchemeId::Duopitch0,
     [](BuildingInputs& in) {
         in.site.qb0 = 1e300;
         in.site.cdir = 1e300;
         in.cpi = Input::unreadable("x");
     },
     RunError::Kind::Refused, "Коефициент на посоката cdir = 1E300: допустимо е 0 < cdir ≤ 1",
     [](const BuildingResult&) { return true; }, [](const BuildingResult& r) { return !r.vb0; }},
    // An unreadable text before a refused one stops the run as it always
    // did, where the text is read.
    {"UnreadableHeightBeforeARefusedCdir", SchemeId::Duopitch0,
     [](BuildingInputs& in) {
         in.h = Input::unreadable("");
         in.site.cdir = 2;
     },
     RunError::Kind::Conversion, "'' is not a valid floating point value",
     [](const BuildingResult& r) { return r.vb0.has_value(); },
     [](const BuildingResult& r) { return !r.sides; }},
    {"NegativeHeight", SchemeId::Duopitch0, [](BuildingInputs& in) { in.h = -0.5e308; },
     RunError::Kind::Refused, "Височина h = -5E307: допустимо е 0 < h ≤ 200 m",
     [](const BuildingResult&) { return true; }, [](const BuildingResult& r) { return !r.vb0; }},
    {"DepthZero", SchemeId::FlatRoof0, [](BuildingInputs& in) { in.shortSide = 0; },
     RunError::Kind::Refused, "Къса страна d = 0: допустимо е d > 0 m",
     [](const BuildingResult&) { return true; }, [](const BuildingResult& r) { return !r.vb0; }},
    // All five wall cells are read, after h/d.
    {"WallCellE", SchemeId::Duopitch0,
     [](BuildingInputs& in) { in.walls[4] = Input::unreadable("x"); }, RunError::Kind::Conversion,
     "'x' is not a valid floating point value",
     [](const BuildingResult& r) { return r.hd.has_value(); },
     [](const BuildingResult& r) { return !r.peak.cr; }},
    // z = z0: cr = 0, then Iv divides by ln 1.
    {"ProfileHeightAtZ0", SchemeId::Duopitch0, [](BuildingInputs& in) { in.site.z0 = 10; },
     RunError::Kind::Math, "Floating point division by zero",
     [](const BuildingResult& r) { return r.peak.cr == 0.0; },
     [](const BuildingResult& r) { return !r.peak.Iv; }},
    // qb,0 = 1e308 in terrain 0 (ce 3): qp itself is beyond the double range.
    {"PeakPressureOutOfRange", SchemeId::Duopitch0,
     [](BuildingInputs& in) { in.site = {1e308, 0.156, 1, 1, 0.003, 1}; }, RunError::Kind::Math,
     "Floating point overflow", [](const BuildingResult& r) { return r.peak.ce.has_value(); },
     [](const BuildingResult& r) { return !r.peak.qp && !r.wallCoefficients; }},
};

class BuildingRunStops : public ::testing::TestWithParam<StopCase> {};

TEST_P(BuildingRunStops, WithWhatWasComputedBefore) {
    const StopCase& c = GetParam();
    BuildingInputs in = startUpInputs();
    c.change(in);
    const BuildingResult r = runBuilding(schemeOf(c.scheme), in);
    ASSERT_TRUE(r.failure);
    EXPECT_EQ(r.failure->kind, c.kind);
    EXPECT_EQ(r.failure->message, c.message);
    EXPECT_TRUE(c.lastThere(r));
    EXPECT_TRUE(c.firstMissing(r));
    EXPECT_FALSE(r.pressures);
}

INSTANTIATE_TEST_SUITE_P(Cases, BuildingRunStops, ::testing::ValuesIn(kStops),
                         [](const auto& info) { return std::string(info.param.name); });

// The same plan turned: the +90 duopitch roof shows no b - e/2, so it does
// not compute it and the run goes on.
TEST(BuildingRun, AWidthTheSchemesPicturesDoNotShowIsNotComputed) {
    BuildingInputs in = startUpInputs();
    in.longSide = 12;
    in.shortSide = 30;
    const BuildingResult r = runBuilding(schemeOf(SchemeId::Duopitch90), in);
    EXPECT_FALSE(r.failure) << r.failure->message;
    EXPECT_FALSE(r.middleZoneWidth);
    EXPECT_TRUE(r.pressures);
}

TEST(CanopyRun, WorkedExampleOfTheDuopitchCanopy) {
    CanopyInputs in{startUpInputs(), std::nullopt};
    in.roof = {-0.7, -1.2, -1.4, -1.6, 0};
    const CanopyResult r = runCanopy(schemeOf(SchemeId::DuopitchCanopy), in);
    ASSERT_FALSE(r.failure) << r.failure->message;
    EXPECT_EQ(numberText(r.plan->b), "30");
    EXPECT_EQ(numberText(r.plan->bStrip), "3");
    EXPECT_EQ(numberText(r.plan->dStrip), "1.2");
    EXPECT_EQ(numberText(r.plan->ridgeStrip), "2.4");
    EXPECT_EQ(shown(r.peak.qp), "0.5");
    const std::vector<std::string> expected{"-0.35", "-0.6", "-0.7", "-0.8"};
    for (std::size_t zone = 0; zone < expected.size(); ++zone) {
        EXPECT_EQ(numberText((*r.pressures)[zone]), expected[zone]) << "zone " << zone;
    }
}

// The coefficients are read after the plan and before h/d; a depth of 0 is
// refused before either.
TEST(CanopyRun, ReadsItsCellsBeforeHeightOverDepth) {
    CanopyInputs in{startUpInputs(), std::nullopt};
    in.roof[2] = Input::unreadable("abc");
    const CanopyResult r = runCanopy(schemeOf(SchemeId::MonopitchCanopy), in);
    ASSERT_TRUE(r.failure);
    EXPECT_EQ(r.failure->message, "'abc' is not a valid floating point value");
    EXPECT_TRUE(r.plan);
    EXPECT_FALSE(r.hd);

    in.shortSide = 0;
    const CanopyResult depthZero = runCanopy(schemeOf(SchemeId::MonopitchCanopy), in);
    ASSERT_TRUE(depthZero.failure);
    EXPECT_EQ(depthZero.failure->message, "Къса страна d = 0: допустимо е d > 0 m");
    EXPECT_FALSE(depthZero.plan);
}

TEST(RunError, IsRaisedAsTheErrorItCameFrom) {
    const auto conversion = stopAtFailure([] { zarvo::parseNumber("1,5"); });
    ASSERT_TRUE(conversion);
    EXPECT_THROW(conversion->raise(), zarvo::ConversionError);
    const auto math = stopAtFailure([] { zarvo::divide(1, 0); });
    ASSERT_TRUE(math);
    EXPECT_THROW(math->raise(), zarvo::MathError);
    EXPECT_FALSE(stopAtFailure([] {}));
}

} // namespace
