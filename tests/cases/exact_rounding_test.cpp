// The case service without intermediate rounding: the peak velocity
// pressure chain against EN 1991-1-4's unrounded values worked by hand
// (kr = 0.19 (z0/0.05)^0.07 from z0, whatever the kr field holds), the
// coefficients interpolated and blended from the shipped tables, the
// pressures and line loads from them, and the texts rounded once.
#include "cases/case_service.h"
#include "cases/load_cases.h"

#include "core/number_text.h"
#include "shipped_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>

namespace zarvo::cases {
namespace {

using test::ShippedTables;

// A flat roof with its coefficients typed, on the site and height given.
CaseInput flatRoof(std::string qb0, std::string z0, std::string zmin, std::string h,
                   Rounding rounding, std::string kr = "0.2343") {
    CaseInput in;
    in.roof = "flat";
    in.qb0 = std::move(qb0);
    in.kr = std::move(kr);
    in.z0 = std::move(z0);
    in.zmin = std::move(zmin);
    in.cdir = "1";
    in.cseason = "1";
    in.h = std::move(h);
    in.d = "12";
    in.b = "30";
    in.pitch = "";
    in.coefficients = TypedRows{{"", "-1.8", "-1.2", "-0.7", "0.2", ""},
                                {"-1.2", "-0.8", "-0.5", "0.8", "-0.7"},
                                "",
                                {},
                                {},
                                std::nullopt};
    in.cpi = "-0.3";
    in.spacingDE = "6";
    in.spacingABC = "4";
    in.spacingFJ = "2";
    in.rounding = rounding;
    return in;
}

struct ChainCase {
    const char* name;
    const char* qb0;
    const char* z0;
    const char* zmin;
    const char* h;
    const char* krText; // the terrain table's text, which exact does not read
    // EN's unrounded chain, worked by hand to 5 decimals.
    double vb0, kr, cr, Iv, qb, ce, qp;
    const char* qpText;       // shown once, to 3 decimals
    double qpByStepsRounding; // the same case rounded at every step, by hand
};

const ChainCase kChainCases[] = {
    {"terrain II at 15.9 m", "0.62", "0.05", "2", "15.9", "0.1900", 31.49603, 0.19, 1.09479,
     0.17355, 0.62, 2.65464, 1.64587, "1.646", 1.61},
    {"terrain II at 8.1 m", "0.255", "0.05", "2", "8.1", "0.1900", 20.19901, 0.19, 0.96664, 0.19656,
     0.255, 2.22003, 0.56611, "0.566", 0.59},
    {"terrain IV below zmin", "0.43", "1", "10", "6", "0.2343", 26.22975, 0.23433, 0.53956, 0.43429,
     0.43, 1.17617, 0.50575, "0.506", 0.5},
    {"terrain 0 at 25 m", "0.43", "0.003", "1", "25", "0.1560", 26.22975, 0.15604, 1.40869, 0.11077,
     0.43, 3.52307, 1.51492, "1.515", 1.51},
    {"terrain III at 12 m", "0.5", "0.3", "5", "12", "0.2154", 28.28427, 0.21539, 0.79455, 0.27109,
     0.5, 1.82926, 0.91463, "0.915", 0.9},
};

TEST(ExactRounding, PeakVelocityPressureIsEnsUnroundedChain) {
    ShippedTables tables;
    for (const ChainCase& c : kChainCases) {
        SCOPED_TRACE(c.name);
        // Exact with terrain IV's kr text, which it does not read.
        const CaseResult r = runCase(flatRoof(c.qb0, c.z0, c.zmin, c.h, Rounding::Exact), tables);
        ASSERT_FALSE(r.failure) << r.failure->message;
        EXPECT_EQ(r.rounding, Rounding::Exact);
        const calc::BuildingResult& b = *r.building;
        constexpr double kHand = 5e-6;
        EXPECT_NEAR(*b.vb0, c.vb0, kHand);
        EXPECT_NEAR(*b.kr, c.kr, kHand);
        EXPECT_NEAR(*b.peak.cr, c.cr, kHand);
        EXPECT_NEAR(*b.peak.Iv, c.Iv, kHand);
        EXPECT_NEAR(*b.peak.qb, c.qb, kHand);
        EXPECT_NEAR(*b.peak.ce, c.ce, kHand);
        EXPECT_NEAR(*b.peak.qp, c.qp, kHand);
        EXPECT_EQ(shownText(*b.peak.qp, Shown::Result, r.rounding), c.qpText);

        const CaseResult steps =
            runCase(flatRoof(c.qb0, c.z0, c.zmin, c.h, Rounding::Steps, c.krText), tables);
        ASSERT_FALSE(steps.failure) << steps.failure->message;
        EXPECT_EQ(*steps.building->peak.qp, c.qpByStepsRounding);
        EXPECT_EQ(shownText(*steps.building->peak.qp, Shown::Result, steps.rounding),
                  shownText(c.qpByStepsRounding, Shown::Result, Rounding::Steps));
    }
}

TEST(ExactRounding, ShownTextsRoundOnceAtTheEnd) {
    const struct {
        double value;
        Shown what;
        const char* exact;
    } cases[] = {
        {31.496031, Shown::Velocity, "31.5"},       {0.2343313, Shown::TerrainFactor, "0.2343"},
        {0.1560420, Shown::TerrainFactor, "0.156"}, {1.6458713, Shown::Result, "1.646"},
        {-0.7666667, Shown::Result, "-0.767"},      {2.5, Shown::Result, "2.5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shownText(c.value, c.what, Rounding::Exact), c.exact) << c.value;
        // By steps each value was rounded where it was made: shown as it is.
        EXPECT_EQ(shownText(c.value, c.what, Rounding::Steps), numberText(c.value)) << c.value;
    }
}

TEST(ExactRounding, TheKrFieldIsNotReadWithoutIntermediateRounding) {
    ShippedTables tables;
    CaseInput in = flatRoof("0.62", "0.05", "2", "15.9", Rounding::Exact);
    in.kr = "abc";
    const CaseResult exact = runCase(in, tables);
    ASSERT_FALSE(exact.failure) << exact.failure->message;
    in.rounding = Rounding::Steps;
    const CaseResult steps = runCase(in, tables);
    ASSERT_TRUE(steps.failure);
    EXPECT_EQ(steps.failure->message, "'abc' is not a valid floating point value");
}

// Pressures, D and E from h/d and the frame's line loads from the unrounded
// qp, each unrounded.
TEST(ExactRounding, PressuresAndLineLoadsFollowTheUnroundedValues) {
    ShippedTables tables;
    const CaseResult r = runCase(flatRoof("0.43", "1", "10", "6", Rounding::Exact), tables);
    ASSERT_FALSE(r.failure) << r.failure->message;
    ASSERT_FALSE(r.loadsFailure);
    const double qp = *r.building->peak.qp;
    const std::vector<double> w = r.pressures();
    ASSERT_EQ(w.size(), 9u);
    EXPECT_NEAR(w[0], (-1.2 + 0.3) * qp, 1e-12);
    // h/d = 0.5: cpe,D = 0.7 + 0.25 * 0.1 / 0.75, unrounded.
    const double cpeD = 0.7 + 0.25 * 0.1 / 0.75;
    EXPECT_NEAR(r.building->wallCoefficients->windward, cpeD, 1e-12);
    EXPECT_NEAR(w[3], (cpeD + 0.3) * qp, 1e-12);
    EXPECT_NEAR(w[5], (-1.8 + 0.3) * qp, 1e-12);
    // Every frame row: its zone's pressure times its members' spacing.
    const std::array<double, 3> spacings{6, 4, 2}; // D and E, A to C, F to J
    ASSERT_EQ(r.lineLoads.size(), r.scheme->frameRows.size());
    for (std::size_t k = 0; k < r.lineLoads.size(); ++k) {
        const schemes::FrameRow& row = r.scheme->frameRows[k];
        // A zone the roof does not have (J of a flat roof) carries nothing.
        const double pressure = row.row - 1 < w.size() ? w[row.row - 1] : 0.0;
        EXPECT_NEAR(r.lineLoads[k], pressure * spacings[static_cast<std::size_t>(row.spacing)],
                    1e-12)
            << row.row;
    }
    // 0.522604...: by steps qp 0.5 and cpe,D 0.73 gave 0.52.
    EXPECT_EQ(shownText(w[3], Shown::Result, r.rounding), "0.523");
}

// Duopitch 0°, the "Min" tables at a pitch of 20°: between the 15° and 30°
// rows. F: -0.9 + 5 (-0.5 + 0.9) / 15.
TEST(ExactRounding, InterpolatedAndBlendedCoefficientsAreNotRounded) {
    ShippedTables tables;
    CaseInput in = flatRoof("0.43", "1", "10", "6", Rounding::Exact);
    in.roof = "duopitch";
    in.pitch = "20";
    in.coefficients = TablesAtPitch{0, 0};
    const CaseResult cpe10 = runCase(in, tables);
    ASSERT_FALSE(cpe10.failure) << cpe10.failure->message;
    EXPECT_NEAR(cpe10.roofCoefficient(1), -0.9 + 5 * 0.4 / 15, 1e-12);
    EXPECT_EQ(cpe10.roofRow[1], "-0.767");
    EXPECT_NEAR(cpe10.roofCoefficient(5), -1 + 5 * 0.5 / 15, 1e-12);
    EXPECT_NEAR(cpe10.pressures()[5], (cpe10.roofCoefficient(1) + 0.3) * *cpe10.building->peak.qp,
                1e-12);

    // A = 4 m²: each bound blended from cpe,1 and cpe,10 by log10 A first.
    in.areaItem = 2;
    in.loadedArea = "4";
    const CaseResult blended = runCase(in, tables);
    ASSERT_FALSE(blended.failure) << blended.failure->message;
    const double lg = std::log10(4.0);
    const double at15 = -2 + 1.1 * lg;
    const double at30 = -1.5 + 1.0 * lg;
    EXPECT_NEAR(blended.roofCoefficient(1), at15 + 5 * (at30 - at15) / 15, 1e-12);
    EXPECT_EQ(blended.roofRow[1], "-1.191");
    // The side walls for 4 m², blended the same way: A -1.4 + 0.2 log10 4.
    EXPECT_NEAR(blended.wallCoefficient(0), -1.4 + 0.2 * lg, 1e-12);
    EXPECT_EQ(blended.wallRow[0], "-1.28");

    in.rounding = Rounding::Steps;
    const CaseResult steps = runCase(in, tables);
    ASSERT_FALSE(steps.failure) << steps.failure->message;
    EXPECT_EQ(steps.roofRow[1], "-1.19");
    EXPECT_EQ(steps.roofCoefficient(1), -1.19);
}

// A coefficient the user typed is used as typed; one the program computed
// and kept beside its rounded text is used unrounded.
TEST(ExactRounding, TypedCellsAreReadAsTypedKeptNumbersUnrounded) {
    ShippedTables tables;
    CaseInput in = flatRoof("0.43", "1", "10", "6", Rounding::Exact);
    auto& rows = std::get<TypedRows>(in.coefficients);
    rows.roof[1] = "-1.767";
    const CaseResult typed = runCase(in, tables);
    ASSERT_FALSE(typed.failure);
    EXPECT_EQ(typed.roofCoefficient(1), -1.767);
    rows.roofNumbers[1] = -1.7666666666666666;
    const CaseResult kept = runCase(in, tables);
    ASSERT_FALSE(kept.failure);
    EXPECT_EQ(kept.roofCoefficient(1), -1.7666666666666666);
    EXPECT_NEAR(kept.pressures()[5], (-1.7666666666666666 + 0.3) * *kept.building->peak.qp, 1e-12);
}

TEST(ExactRounding, LoadCasesRoundAsTheirBuilding) {
    ShippedTables tables;
    CaseInput in = flatRoof("0.62", "0.05", "2", "15.9", Rounding::Exact);
    in.roof = "duopitch";
    in.pitch = "20";
    in.coefficients = TablesAtPitch{};
    const LoadCaseSet set = loadCases(in, tables);
    ASSERT_FALSE(set.failure) << set.failure->message;
    EXPECT_EQ(set.rounding, Rounding::Exact);
    for (const LoadCase& c : set.cases) {
        EXPECT_EQ(c.result.rounding, Rounding::Exact) << c.name;
        EXPECT_NEAR(*c.result.building->peak.qp, 1.64587, 5e-6) << c.name;
    }
}

} // namespace
} // namespace zarvo::cases
