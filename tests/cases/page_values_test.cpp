// The values a case's scheme pages show: what each kind of scheme gives,
// the wall zones a wall does not have, a canopy's strips and cf·qp, and a
// run that stopped early.
#include "cases/case_service.h"
#include "cases/page_values.h"

#include "core/errors.h"
#include "core/number_text.h"
#include "startup_site.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace zarvo::cases {
namespace {

using drawings::Dimension;
using drawings::PageValues;
using drawings::SpotKey;
using drawings::ValueKind;

// The cases here type their rows: no workbook is read.
class NoTables : public TableSource {
public:
    const TextGrid& table(std::string_view name) override {
        throw UserError("no workbook expected: " + std::string(name));
    }
};

CaseInput typedCase(std::string roof, int wind, const char* h, const char* d, const char* b) {
    CaseInput in;
    in.roof = std::move(roof);
    in.wind = wind;
    test::setStartupSite(in);
    in.h = h;
    in.d = d;
    in.b = b;
    in.pitch = "18";
    in.cpi = "0.2";
    in.spacingDE = "6";
    in.spacingABC = "4";
    in.spacingFJ = "2";
    TypedRows typed;
    typed.roof = {"18", "-1.8", "-1.2", "-0.7", "0.2", "-0.5"};
    typed.walls = {"-1.2", "-0.8", "-0.5", "0.8", "-0.7"};
    in.coefficients = typed;
    return in;
}

std::string text(const PageValues& values, SpotKey key) {
    const auto found = values.find(key);
    return found == values.end() ? "(none)" : found->second.text;
}

std::set<std::string> pressureZones(const PageValues& values) {
    std::set<std::string> zones;
    for (const auto& [key, value] : values) {
        if (key.what == SpotKey::What::ZonePressure) {
            zones.insert(std::string(1, key.zone));
        }
    }
    return zones;
}

class PageValuesTest : public testing::Test {
protected:
    CaseResult run(const CaseInput& in) { return runCase(in, tables_); }

private:
    NoTables tables_;
};

TEST_F(PageValuesTest, ABuildingGivesItsDimensionsAndEveryZoneButTheWindwardWall) {
    // e = min(30, 2 · 6) = 12 ≤ d = 12: the side wall has A, B and C.
    const CaseResult r = run(typedCase("duopitch", 0, "6", "12", "30"));
    ASSERT_FALSE(r.failure) << r.failure->message;
    const PageValues values = pageValues(r);

    const std::pair<Dimension, const char*> distances[] = {
        {Dimension::B, "30"},
        {Dimension::D, "12"},
        {Dimension::E, "12"},
        {Dimension::HalfOfE, "6"},
        {Dimension::QuarterOfE, "3"},
        {Dimension::TenthOfE, "1.2"},
        {Dimension::MiddleZoneWidth, "24"},
        {Dimension::WallZoneA, "2.4"},
        {Dimension::WallZoneB, "9.6"},
        {Dimension::WallZoneC, "0"},
    };
    for (const auto& [dimension, expected] : distances) {
        const SpotKey key = SpotKey::distance(dimension);
        EXPECT_EQ(text(values, key), expected) << drawings::dimensionLabel(dimension);
        EXPECT_EQ(values.at(key).kind, ValueKind::Distance);
    }
    EXPECT_EQ(pressureZones(values),
              (std::set<std::string>{"A", "B", "C", "E", "F", "G", "H", "I", "J"}));
    const std::vector<double> w = r.pressures();
    for (std::size_t zone = 0; zone < w.size(); ++zone) {
        const SpotKey key = SpotKey::pressure(static_cast<char>('A' + zone));
        if (zone != 3) { // the windward wall D has no field
            EXPECT_EQ(text(values, key), numberText(w[zone])) << key.zone;
            EXPECT_EQ(values.at(key).kind, ValueKind::Pressure);
        }
    }
    EXPECT_FALSE(values.contains(SpotKey::forcePressure()));
    EXPECT_FALSE(values.contains(SpotKey::distance(Dimension::EdgeStripB)));
    EXPECT_FALSE(values.contains(SpotKey::distance(Dimension::RidgeStrip)));
}

TEST_F(PageValuesTest, AWallZoneTheWallDoesNotHaveGetsNeitherExtentNorPressure) {
    const struct {
        const char* name;
        const char* h;
        const char* d;
        const char* b;
        std::set<std::string> walls;
    } cases[] = {
        // e = 20 = 5d: zones A and B.
        {"e = 5d", "10", "4", "40", {"A", "B"}},
        // e = 20 > 5d = 15: zone A alone.
        {"e > 5d", "10", "3", "60", {"A"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CaseResult r = run(typedCase("flat", 0, c.h, c.d, c.b));
        ASSERT_FALSE(r.failure) << r.failure->message;
        const PageValues values = pageValues(r);
        for (const auto& [zone, extent] :
             {std::pair{"B", Dimension::WallZoneB}, std::pair{"C", Dimension::WallZoneC}}) {
            const bool has = c.walls.contains(zone);
            EXPECT_EQ(values.contains(SpotKey::pressure(zone[0])), has) << zone;
            EXPECT_EQ(values.contains(SpotKey::distance(extent)), has) << zone;
        }
        EXPECT_TRUE(values.contains(SpotKey::pressure('A')));
        EXPECT_TRUE(values.contains(SpotKey::pressure('E')));
        EXPECT_TRUE(values.contains(SpotKey::distance(Dimension::WallZoneA)));
    }
}

TEST_F(PageValuesTest, ACanopyGivesItsStripsZonesAndForce) {
    const struct {
        const char* roof;
        std::set<std::string> zones;
        bool ridge;
    } cases[] = {{"monopitch-canopy", {"A", "B", "C"}, false},
                 {"duopitch-canopy", {"A", "B", "C", "D"}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.roof);
        CaseInput in = typedCase(c.roof, 0, "6", "10", "30");
        std::get<TypedRows>(in.coefficients).cf = "0.8";
        const CaseResult r = run(in);
        ASSERT_FALSE(r.failure) << r.failure->message;
        const PageValues values = pageValues(r);
        EXPECT_EQ(pressureZones(values), c.zones);
        EXPECT_EQ(text(values, SpotKey::distance(Dimension::B)), "30");
        EXPECT_EQ(text(values, SpotKey::distance(Dimension::EdgeStripB)), "3");
        EXPECT_EQ(text(values, SpotKey::distance(Dimension::D)), "10");
        EXPECT_EQ(text(values, SpotKey::distance(Dimension::EdgeStripD)), "1");
        EXPECT_EQ(values.contains(SpotKey::distance(Dimension::RidgeStrip)), c.ridge);
        EXPECT_FALSE(values.contains(SpotKey::distance(Dimension::E)));
        ASSERT_TRUE(r.canopy->forcePressure);
        EXPECT_EQ(text(values, SpotKey::forcePressure()), numberText(*r.canopy->forcePressure));
        EXPECT_EQ(values.at(SpotKey::forcePressure()).kind, ValueKind::Pressure);

        std::get<TypedRows>(in.coefficients).cf.clear();
        EXPECT_FALSE(pageValues(run(in)).contains(SpotKey::forcePressure()));
    }
}

TEST_F(PageValuesTest, ARunThatStoppedGivesWhatItComputed) {
    // No side may be 0: the run stops before the plan's sides.
    CaseInput in = typedCase("duopitch", 0, "6", "0", "30");
    CaseResult r = run(in);
    ASSERT_TRUE(r.failure);
    EXPECT_TRUE(pageValues(r).empty());

    // A roof coefficient that is no number stops it after the sizes,
    // before the pressures.
    in = typedCase("duopitch", 0, "6", "12", "30");
    std::get<TypedRows>(in.coefficients).roof[1] = "x";
    r = run(in);
    ASSERT_TRUE(r.failure);
    const PageValues values = pageValues(r);
    EXPECT_TRUE(pressureZones(values).empty());
    EXPECT_EQ(text(values, SpotKey::distance(Dimension::B)), "30");
    EXPECT_EQ(text(values, SpotKey::distance(Dimension::WallZoneC)), "0");
}

} // namespace
} // namespace zarvo::cases
