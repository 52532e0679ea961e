// The load cases of every roof form: which cases a set holds and under
// which names, that each case is the single case the window or calc gives
// for its direction, tables and cpi, the envelope, the lack of correlation,
// and the four duopitch combinations against published values.
#include "cases/case_service.h"
#include "cases/load_cases.h"

#include "core/number_text.h"
#include "shipped_tables.h"
#include "startup_site.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <random>
#include <string>

namespace zarvo::cases {
namespace {

using BuiltTables = test::ShippedTables;

// The window's start-up building: terrain IV, 6 m, 12 by 30 m, pitch 18.
CaseInput building(std::string roof) {
    CaseInput in;
    in.roof = std::move(roof);
    test::setStartupSite(in);
    in.h = "6";
    in.d = "12";
    in.b = "30";
    in.pitch = "18";
    in.loadedArea = "10";
    in.blockage = "0.5";
    in.spacingDE = "6";
    in.spacingABC = "4";
    in.spacingFJ = "2";
    return in;
}

std::vector<std::string> names(const LoadCaseSet& set) {
    std::vector<std::string> result;
    for (const LoadCase& c : set.cases) {
        result.push_back(c.name);
    }
    return result;
}

class LoadCases : public testing::Test {
protected:
    BuiltTables tables;
};

TEST_F(LoadCases, EachRoofFormHasTheSetEnAsksFor) {
    CaseInput flat = building("flat");
    flat.coefficients = FlatRoofRow{3}; // sharp eaves, I = -0.2: both signs come
    const std::vector<std::string> flatNames{
        "θ = 0°, I = +0.2, cpi = +0.2",  "θ = 0°, I = +0.2, cpi = -0.3",
        "θ = 0°, I = -0.2, cpi = +0.2",  "θ = 0°, I = -0.2, cpi = -0.3",
        "θ = 90°, I = +0.2, cpi = +0.2", "θ = 90°, I = +0.2, cpi = -0.3",
        "θ = 90°, I = -0.2, cpi = +0.2", "θ = 90°, I = -0.2, cpi = -0.3"};
    EXPECT_EQ(names(loadCases(flat, tables)), flatNames);

    const std::vector<std::string> duopitchNames{"θ = 0°, F/G/H мин, I/J мин, cpi = +0.2",
                                                 "θ = 0°, F/G/H мин, I/J мин, cpi = -0.3",
                                                 "θ = 0°, F/G/H мин, I/J макс, cpi = +0.2",
                                                 "θ = 0°, F/G/H мин, I/J макс, cpi = -0.3",
                                                 "θ = 0°, F/G/H макс, I/J мин, cpi = +0.2",
                                                 "θ = 0°, F/G/H макс, I/J мин, cpi = -0.3",
                                                 "θ = 0°, F/G/H макс, I/J макс, cpi = +0.2",
                                                 "θ = 0°, F/G/H макс, I/J макс, cpi = -0.3",
                                                 "θ = 90°, cpi = +0.2",
                                                 "θ = 90°, cpi = -0.3"};
    EXPECT_EQ(names(loadCases(building("duopitch"), tables)), duopitchNames);

    const std::vector<std::string> monopitchNames{
        "θ = 0°, мин, cpi = +0.2",  "θ = 0°, мин, cpi = -0.3", "θ = 0°, макс, cpi = +0.2",
        "θ = 0°, макс, cpi = -0.3", "θ = 180°, cpi = +0.2",    "θ = 180°, cpi = -0.3",
        "θ = 90°, cpi = +0.2",      "θ = 90°, cpi = -0.3"};
    EXPECT_EQ(names(loadCases(building("monopitch"), tables)), monopitchNames);

    // "fi max" names no φ: the upward rows of both ends.
    EXPECT_EQ(names(loadCases(building("monopitch-canopy"), tables)),
              (std::vector<std::string>{"cp,net макс", "cp,net мин, φ = 0", "cp,net мин, φ = 1"}));
    CaseInput canopy = building("duopitch-canopy");
    canopy.blockageItem = 3;
    canopy.blockage = "0.3";
    const LoadCaseSet canopySet = loadCases(canopy, tables);
    EXPECT_EQ(names(canopySet), (std::vector<std::string>{"cp,net макс", "cp,net мин, φ = 0.3"}));
    for (const LoadCase& c : canopySet.cases) {
        EXPECT_TRUE(c.cf && c.cfqp) << c.name;
    }
}

TEST_F(LoadCases, CasesWithTheSameCoefficientsAreGivenOnce) {
    // At 60° the "Min" and "Max" rows are the same: the four combinations
    // are one.
    CaseInput steep = building("duopitch");
    steep.pitch = "60";
    EXPECT_EQ(names(loadCases(steep, tables)),
              (std::vector<std::string>{"θ = 0°, F/G/H мин, I/J мин, cpi = +0.2",
                                        "θ = 0°, F/G/H мин, I/J мин, cpi = -0.3",
                                        "θ = 90°, cpi = +0.2", "θ = 90°, cpi = -0.3"}));
}

// Every case is the single case of its direction, tables and cpi; a mixed
// combination takes F, G, H from one table's case and I, J from the other's.
TEST_F(LoadCases, EveryCaseIsTheSingleCaseOfItsDirectionTablesAndCpi) {
    std::mt19937 random(20261214);
    const auto pick = [&](double low, double high) {
        return numberText(
            std::round(std::uniform_real_distribution<double>(low, high)(random) * 10) / 10);
    };
    int compared = 0;
    for (int round = 0; round < 40; ++round) {
        for (const std::string roof : {"duopitch", "monopitch", "flat"}) {
            CaseInput b = building(roof);
            b.h = pick(3, 40);
            b.d = pick(5, 40);
            b.b = pick(5, 80);
            b.pitch = pick(roof == "duopitch" ? -40 : 6, 70);
            if (roof == "duopitch" && std::fabs(std::stod(b.pitch)) < 5) {
                b.pitch = "12";
            }
            b.areaItem = round % 3;
            b.loadedArea = pick(1, 10);
            if (roof == "flat") {
                b.coefficients = FlatRoofRow{2 + static_cast<std::size_t>(round % 20)};
            }
            const LoadCaseSet set = loadCases(b, tables);
            ASSERT_FALSE(set.failure) << set.failure->message;
            for (const LoadCase& c : set.cases) {
                CaseInput single = b;
                single.wind = c.wind;
                single.cpi = c.cpi;
                single.coefficients =
                    c.result.sources.empty() ? b.coefficients : RoofCoefficients{TablesAtPitch{}};
                int itemFGH = 0;
                int itemIJ = 0;
                if (c.variant == "min/max" || c.variant == "max/max" || c.variant == "max") {
                    itemIJ = 1;
                }
                if (c.variant == "max/min" || c.variant == "max/max" || c.variant == "max") {
                    itemFGH = 1;
                }
                if (roof == "flat") {
                    single.coefficients =
                        FlatRoofRow{std::get<FlatRoofRow>(b.coefficients).row -
                                    (std::get<FlatRoofRow>(b.coefficients).row % 2) +
                                    (c.variant == "I-" ? 1 : 0)};
                }
                const auto run = [&](int item) {
                    CaseInput one = single;
                    if (roof != "flat") {
                        one.coefficients = TablesAtPitch{item, item};
                    }
                    return runCase(one, tables).pressures();
                };
                const std::vector<double> fgh = run(itemFGH);
                const std::vector<double> ij = run(itemIJ);
                ASSERT_EQ(fgh.size(), c.zones.size()) << c.name;
                for (std::size_t z = 0; z < c.zones.size(); ++z) {
                    const double expected = z >= 8 ? ij[z] : fgh[z];
                    EXPECT_EQ(c.zones[z].w, expected) << c.name << " zone " << c.zones[z].zone;
                }
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 500);
}

TEST_F(LoadCases, TheEnvelopeGivesEachZonesExtremesWithTheFirstCaseOfThem) {
    const LoadCaseSet set = loadCases(building("duopitch"), tables);
    ASSERT_FALSE(set.failure);
    for (const EnvelopeRow& row : set.envelope) {
        bool maxSeen = false;
        bool minSeen = false;
        for (const LoadCase& c : set.cases) {
            for (const ZoneValue& z : c.zones) {
                if (z.zone != row.zone) {
                    continue;
                }
                EXPECT_LE(z.w, row.max);
                EXPECT_GE(z.w, row.min);
                if (!maxSeen && z.w == row.max) {
                    EXPECT_EQ(c.name, row.maxCase) << row.zone;
                    maxSeen = true;
                }
                if (!minSeen && z.w == row.min) {
                    EXPECT_EQ(c.name, row.minCase) << row.zone;
                    minSeen = true;
                }
            }
        }
        EXPECT_TRUE(maxSeen && minSeen) << row.zone;
    }
    // Zone D: largest pressure with cpi -0.3, (0.73 + 0.3) * 0.5.
    EXPECT_EQ(set.envelope[3].zone, 'D');
    EXPECT_EQ(numberText(set.envelope[3].max), "0.51");
    EXPECT_EQ(set.envelope[3].maxCase, "θ = 0°, F/G/H мин, I/J мин, cpi = -0.3");
}

// EN 7.2.2(3): h = 7, d = 6 gives h/d = 1.167 and f = 0.856; D and E take
// f · cpe, the envelope stays without it.
TEST_F(LoadCases, TheLackOfCorrelationActsOnWallsDAndEOfTheCasesOnly) {
    CaseInput b = building("duopitch");
    b.h = "7";
    b.d = "6";
    b.b = "12";
    b.correlation = true;
    const LoadCaseSet set = loadCases(b, tables);
    ASSERT_FALSE(set.failure) << set.failure->message;
    ASSERT_EQ(set.correlation.size(), 2u);
    EXPECT_EQ(set.correlation[0].wind, 0);
    EXPECT_NEAR(set.correlation[0].heightDepthRatio, 7.0 / 6, 1e-12);
    EXPECT_EQ(numberText(set.correlation[0].f), "0.856");
    // θ = 90: h/d = 7/12 <= 1.
    EXPECT_EQ(numberText(set.correlation[1].f), "0.85");
    const LoadCase& first = set.cases.front();
    EXPECT_EQ(numberText(first.zones[3].cpe), "0.68");  // 0.856 · 0.8
    EXPECT_EQ(numberText(first.zones[4].cpe), "-0.44"); // 0.856 · -0.51
    EXPECT_EQ(numberText(first.zones[0].cpe), "-1.2");

    b.correlation = false;
    const LoadCaseSet plain = loadCases(b, tables);
    EXPECT_EQ(numberText(plain.cases.front().zones[3].cpe), "0.8");
    for (std::size_t z = 0; z < set.envelope.size(); ++z) {
        EXPECT_EQ(set.envelope[z].max, plain.envelope[z].max) << set.envelope[z].zone;
        EXPECT_EQ(set.envelope[z].min, plain.envelope[z].min) << set.envelope[z].zone;
    }
}

// The four duopitch combinations of an open implementation's tests (its
// external pressures cpe · qp, in kN/m², to within its 0.015): a roof of
// 10 by 10 m, 13.5 m high, pitch 43°, terrain III, vb,0 = 22.5 m/s. Zones
// in its order F, G, F, H, J, I.
TEST_F(LoadCases, TheFourDuopitchCombinationsMatchPublishedValues) {
    CaseInput b = building("duopitch");
    b.qb0 = "0.31640625"; // 22.5² / 1600
    b.z0 = "0.3";
    b.kr = "0.2154";
    b.zmin = "5";
    b.h = "13.5";
    b.d = "10";
    b.b = "10";
    b.pitch = "43";
    const std::map<std::string, std::array<double, 5>> published{
        // F, G, H, I, J
        {"min/min", {-0.04, -0.04, -0.02, -0.14, -0.20}},
        {"min/max", {-0.04, -0.04, -0.02, 0.00, 0.00}},
        {"max/min", {0.42, 0.42, 0.35, -0.14, -0.20}},
        {"max/max", {0.42, 0.42, 0.35, 0.00, 0.00}},
    };
    const LoadCaseSet set = loadCases(b, tables);
    ASSERT_FALSE(set.failure) << set.failure->message;
    int checked = 0;
    for (const LoadCase& c : set.cases) {
        const auto found = published.find(c.variant);
        if (found == published.end() || c.cpi != "0.2") {
            continue;
        }
        const double qp = *c.result.building->peak.qp;
        for (std::size_t k = 0; k < 5; ++k) {
            EXPECT_NEAR(c.zones[5 + k].cpe * qp, found->second[k], 0.015)
                << c.name << " zone " << c.zones[5 + k].zone;
        }
        ++checked;
    }
    EXPECT_EQ(checked, 4);
}

TEST_F(LoadCases, AFailingCaseGivesItsMessageAndNoCases) {
    CaseInput b = building("duopitch");
    b.pitch = "2";
    const LoadCaseSet set = loadCases(b, tables);
    ASSERT_TRUE(set.failure);
    EXPECT_EQ(set.failure->message,
              "При |α| < 5° покривът се изчислява като плосък: изберете „Плосък покрив 0“");
    EXPECT_TRUE(set.cases.empty());
    EXPECT_TRUE(set.envelope.empty());
}

} // namespace
} // namespace zarvo::cases
