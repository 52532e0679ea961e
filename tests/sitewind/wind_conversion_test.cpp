// vb,0 from qb,0 with air density 1.25 kg/m³ (the first link of the peak
// velocity pressure chain), and back with 1.225 kg/m³.
#include "sitewind/wind_conversion.h"

#include "calc/peak_pressure.h"
#include "core/number_text.h"
#include "core/numbers.h"

#include <gtest/gtest.h>

namespace {

using zarvo::numberText;
using zarvo::sitewind::pressureFromVelocity;

// The conversion table's forward direction.
constexpr auto velocityFromPressure = [](double qb0) { return zarvo::calc::basicVelocity0(qb0); };

struct Case {
    double input;
    const char* text;
};

TEST(WindConversion, VelocityFromPressure) {
    for (const Case& c : {Case{0.43, "26.23"}, Case{0.6, "30.98"}, Case{0.25, "20"}, Case{0, "0"},
                          // Exact halves: 0.625 and 1.875.
                          Case{0.000244140625, "0.62"}, Case{0.002197265625, "1.88"}}) {
        EXPECT_EQ(numberText(velocityFromPressure(c.input)), c.text) << c.input;
    }
}

TEST(WindConversion, PressureFromVelocityUsesTheLowerDensity) {
    // 24 m/s: 0.3528 with 0.0006125, where 0.000625 would give 0.36.
    for (const Case& c :
         {Case{24, "0.35"}, Case{25.56, "0.4"}, Case{26.23, "0.42"}, Case{-24, "0.35"},
          // Exact halves go to the even neighbour: 0.245, 2.205, 6.125.
          Case{20, "0.24"}, Case{60, "2.2"}, Case{100, "6.12"}}) {
        EXPECT_EQ(numberText(pressureFromVelocity(c.input)), c.text) << c.input;
    }
}

TEST(WindConversion, RoundTripNeedNotReturnTheStart) {
    EXPECT_EQ(pressureFromVelocity(velocityFromPressure(0.43)), 0.42);
}

TEST(WindConversion, FloatingPointFaultsAreErrorsNotValues) {
    EXPECT_THROW(
        {
            try {
                velocityFromPressure(-0.1);
            } catch (const zarvo::MathError& e) {
                EXPECT_STREQ(e.what(), "Invalid floating point operation");
                throw;
            }
        },
        zarvo::MathError);
    EXPECT_THROW(pressureFromVelocity(1e200), zarvo::MathError);
}

} // namespace
