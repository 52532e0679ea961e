// The random cases of the equality test: options of `zarvo-cli calc` for
// every scheme, the same on every system for a seed (std::mt19937 and
// libstdc++'s distributions). The test compares the task commands with the
// window over them; random_case_lines prints them, for comparing the
// programs of two builds (scripts/windows-package --check).
#pragma once

#include "cli/case_inputs.h"
#include "core/number_text.h"
#include "schemes/scheme_catalogue.h"
#include "sitewind/city_table.h"
#include "sitewind/terrain_categories.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace zarvo::cli {

using schemes::SchemeId;

inline constexpr std::uint32_t kRandomCaseSeed = 20261214;
// Rounds of one case of every scheme.
inline constexpr int kRandomCaseRounds = 60;

struct RoofAndWind {
    const char* roof;
    int wind;
};
inline const std::map<SchemeId, RoofAndWind> kOptions{
    {SchemeId::FlatRoof0, {"flat", 0}},
    {SchemeId::FlatRoof90, {"flat", 90}},
    {SchemeId::Duopitch0, {"duopitch", 0}},
    {SchemeId::Duopitch90, {"duopitch", 90}},
    {SchemeId::Monopitch0, {"monopitch", 0}},
    {SchemeId::Monopitch90, {"monopitch", 90}},
    {SchemeId::Monopitch180, {"monopitch", 180}},
    {SchemeId::MonopitchCanopy, {"monopitch-canopy", 0}},
    {SchemeId::DuopitchCanopy, {"duopitch-canopy", 0}},
};

// A case as options, the way a user would write them.
struct RandomCase {
    SchemeId scheme;
    std::vector<std::pair<std::string, std::string>> options;
};

class CaseGenerator {
public:
    explicit CaseGenerator(std::uint32_t seed) : engine_(seed) {}

    RandomCase next(SchemeId scheme) {
        RandomCase c{scheme, {}};
        const RoofAndWind& form = kOptions.at(scheme);
        c.options = {{"roof", form.roof}, {"wind", std::to_string(form.wind)}};
        // Pitches through every table's range, whole and between rows; some
        // beyond the ends so that a run stops.
        c.options.emplace_back("pitch", decimal(-50, 80, 1));
        c.options.emplace_back("h", decimal(0.5, 40, 2));
        c.options.emplace_back("d", decimal(1, 60, 2));
        c.options.emplace_back("b", decimal(1, 90, 2));
        if (chance(0.5)) {
            c.options.emplace_back("town", std::string(CityTable[below(CityTable.size())].name));
        } else {
            c.options.emplace_back("qb0", decimal(0.2, 1.2, 2));
        }
        c.options.emplace_back(
            "terrain", std::string(TerrainCategories[below(TerrainCategories.size())].name));
        c.options.emplace_back("cdir", chance(0.7) ? "1" : decimal(0.7, 1, 2));
        c.options.emplace_back("cseason", chance(0.7) ? "1" : decimal(0.7, 1, 2));
        c.options.emplace_back("variant", chance(0.5) ? "min" : "max");
        // The shipped tables and tables made from two: a loaded area between
        // 1 and 10 m² and beyond, a blockage between 0 and 1.
        const std::size_t blockage = below(4);
        c.options.emplace_back("blockage", blockage < 3 ? std::array{"max", "0", "1"}[blockage]
                                                        : decimal(0, 1, 2));
        const std::size_t area = below(3);
        c.options.emplace_back("area",
                               area < 2 ? std::array{"cpe10", "cpe1"}[area] : decimal(0.5, 15, 1));
        c.options.emplace_back("spacing", decimal(1, 9, 1) + "," + decimal(1, 9, 1) + "," +
                                              decimal(0.5, 4, 2));
        if (chance(0.3)) {
            c.options.emplace_back("cpi", decimal(-0.5, 0.5, 2));
        }
        if (scheme == SchemeId::FlatRoof0 || scheme == SchemeId::FlatRoof90) {
            c.options.emplace_back("eaves", std::string(eavesRowNames()[below(20)]));
        }
        return c;
    }

private:
    std::size_t below(std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(engine_);
    }
    bool chance(double p) { return std::bernoulli_distribution(p)(engine_); }
    std::string decimal(double low, double high, int decimals) {
        const double scale = decimals == 1 ? 10 : 100;
        const double value = std::uniform_real_distribution<double>(low, high)(engine_);
        // Whole values often, as typed.
        return numberText(chance(0.3) ? std::round(value) : std::round(value * scale) / scale);
    }

    std::mt19937 engine_;
};

} // namespace zarvo::cli
