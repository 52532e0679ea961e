#include "schemes/canopy_force.h"

#include "core/numbers.h"
#include "files/xls_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace {

using zarvo::TextGrid;
using zarvo::schemes::interpolateForceCoefficient;

TextGrid shipped(const std::string& name) {
    return zarvo::files::readFirstSheet(std::filesystem::path(ZARVO_DATA_DIR) / (name + ".xls"));
}

struct ForceCase {
    const char* table;
    double alpha;
    std::optional<double> blockage;
    double cf;
};

// Worked by hand from the tables: between two pitches
// cf = (α - α_upper)(cf_lower - cf_upper) / (α_lower - α_upper) + cf_upper.
TEST(CanopyForceCoefficient, AtTablePitchesAndBetweenThem) {
    const ForceCase cases[] = {
        {"canopy single cf", 10, std::nullopt, 0.5},   // a table pitch
        {"canopy single cf", 12, std::nullopt, 0.58},  // 0.5 .. 0.7
        {"canopy single cf", 12, 0.0, -0.98},          // -0.9 .. -1.1
        {"canopy single cf", 12, 1.0, -1.4},           // -1.4 .. -1.4
        {"canopy single cf", 12, 0.5, -1.19},          // -1.15 .. -1.25 at φ = 0.5
        {"canopy single cf", 0, 0.0, -0.5},            // the first row
        {"canopy single cf", 30, std::nullopt, 1.2},   // the last row, as the upper bound
        {"canopy double cf", -12, std::nullopt, 0.44}, // 0.5 at -15 .. 0.4 at -10
        {"canopy double cf", 20, 0.0, -0.9},
        {"canopy double cf", 7.5, 1.0, -1.3},
        {"canopy double cf", 8, 0.3, -0.85}, // at φ = 0.3: -0.81 at 5 .. -0.88 at 10
    };
    for (const ForceCase& c : cases) {
        EXPECT_EQ(interpolateForceCoefficient(shipped(c.table), c.alpha, c.blockage), c.cf)
            << c.table << " at " << c.alpha << "°, φ = " << c.blockage.value_or(-1);
    }
}

// EN gives no cf outside its table: no extrapolation either way.
TEST(CanopyForceCoefficient, APitchOutsideTheTableIsRefused) {
    for (const double alpha : {-3.0, 30.5, 1000.0}) {
        try {
            interpolateForceCoefficient(shipped("canopy single cf"), alpha, std::nullopt);
            ADD_FAILURE() << "a pitch outside the table gave a value: " << alpha;
        } catch (const zarvo::UserError& e) {
            EXPECT_STREQ(e.what(), "Таблицата е за α от 0° до 30°");
        }
    }
    EXPECT_DOUBLE_EQ(interpolateForceCoefficient(shipped("canopy single cf"), 30, std::nullopt),
                     1.2);
}

} // namespace
