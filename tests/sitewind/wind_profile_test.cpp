// The profile's rows: the worked example, heights at or below zmin, and the
// inputs for which ln(z / z0) is zero or undefined; the whole profile of the
// window and where it stops.
#include "sitewind/wind_profile.h"

#include "core/number_text.h"
#include "core/numbers.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using zarvo::numberText;
using zarvo::sitewind::profileRow;
using zarvo::sitewind::ProfileSite;

// qb,0 0.43 gives vb,0 26.23; cdir and cseason 1.
constexpr double kVb = 26.23;
const ProfileSite kCategoryIV{0.2343, 1, 10, kVb};

// z, cr, Iv, qb, ce, qp as the grid and the chart show them.
std::vector<std::string> texts(const zarvo::sitewind::ProfileRow& row) {
    return {numberText(row.z),  numberText(row.cr), numberText(row.Iv),
            numberText(row.qb), numberText(row.ce), numberText(row.qp)};
}

using Texts = std::vector<std::string>;

TEST(WindProfile, RowHeightsRunFrom150DownTo0) {
    EXPECT_EQ(zarvo::sitewind::profileRowHeight(0), 150);
    EXPECT_EQ(zarvo::sitewind::profileRowHeight(70), 10);
    EXPECT_EQ(zarvo::sitewind::profileRowHeight(zarvo::sitewind::kProfileRows - 1), 0);
}

TEST(WindProfile, WorkedExampleOfCategoryIV) {
    EXPECT_EQ(texts(profileRow(150, kCategoryIV)),
              (Texts{"150", "1.174", "0.2", "0.43", "3.308", "1.422"}));
    // At and below zmin every row shows the values at 10 m.
    for (const int height : {10, 8, 2, 0}) {
        EXPECT_EQ(texts(profileRow(height, kCategoryIV)),
                  (Texts{"10", "0.539", "0.434", "0.43", "1.173", "0.504"}))
            << height;
    }
    EXPECT_EQ(texts(profileRow(12, kCategoryIV))[0], "12");
}

TEST(WindProfile, BelowZminTheIntegerPartOfZminIsUsed) {
    const ProfileSite site{0.2154, 0.3, 2.5, kVb};
    const Texts atTwo{"2", "0.409", "0.527", "0.43", "0.784", "0.337"};
    EXPECT_EQ(texts(profileRow(2, site)), atTwo);
    EXPECT_EQ(texts(profileRow(0, site)), atTwo);
    EXPECT_EQ(texts(profileRow(4, site))[0], "4");
    EXPECT_EQ(texts(profileRow(150, site)),
              (Texts{"150", "1.339", "0.161", "0.43", "3.814", "1.64"}));
}

TEST(WindProfile, BasicPressureTakesExactHalvesToTheEvenNeighbour) {
    // 0.625 * 10^2 / 1000 = 0.0625 and 0.625 * 2^2 / 1000 = 0.0025 exactly.
    EXPECT_EQ(texts(profileRow(150, {0.2343, 1, 10, 10}))[3], "0.062");
    EXPECT_EQ(texts(profileRow(150, {0.2343, 1, 10, 2}))[3], "0.002");
}

TEST(WindProfile, BasicVelocityIsNotRounded) {
    EXPECT_DOUBLE_EQ(zarvo::calc::basicVelocity(26.23, 0.9, 1.1), 26.23 * 0.9 * 1.1);
    EXPECT_NE(zarvo::calc::basicVelocity(26.23, 0.9, 1.1), 25.97);
}

TEST(WindProfile, AHeightOfZeroAboveANegativeZminHasNoPressure) {
    // Only a negative z0 gives a logarithm there.
    const ProfileSite site{0.2343, -1, -10, kVb};
    EXPECT_EQ(texts(profileRow(-4, site)), (Texts{"-4", "0.325", "0.721", "0.43", "0.639", "0"}));
}

struct UndefinedCase {
    const char* name;
    int height;
    ProfileSite site;
    const char* message;
};

void PrintTo(const UndefinedCase& c, std::ostream* os) {
    *os << c.name;
}

class UndefinedLogarithm : public testing::TestWithParam<UndefinedCase> {};

TEST_P(UndefinedLogarithm, RaisesTheFloatingPointError) {
    const UndefinedCase& c = GetParam();
    try {
        const auto row = profileRow(c.height, c.site);
        FAIL() << "no error; qp " << row.qp;
    } catch (const zarvo::MathError& e) {
        EXPECT_STREQ(e.what(), c.message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    WindProfile, UndefinedLogarithm,
    testing::Values(
        UndefinedCase{
            "ZeroRoughness", 150, {0.2343, 0, 10, kVb}, "Floating point division by zero"},
        UndefinedCase{
            "NegativeRoughness", 150, {0.2343, -1, 10, kVb}, "Invalid floating point operation"},
        // ln(0 / z0) for the rows at or below a zmin under 1.
        UndefinedCase{"ZminBelowOne", 0, {0.2343, 1, 0.5, kVb}, "Invalid floating point operation"},
        UndefinedCase{"ZeroZmin", 0, {0.2343, 1, 0, kVb}, "Invalid floating point operation"},
        // ln 1 = 0 divides Iv by zero.
        UndefinedCase{
            "ZminPartEqualsZ0", 0, {0.2343, 1, 1.5, kVb}, "Floating point division by zero"},
        UndefinedCase{
            "HeightEqualsZ0", 150, {0.2343, 150, 10, kVb}, "Floating point division by zero"}),
    [](const testing::TestParamInfo<UndefinedCase>& info) { return info.param.name; });

TEST(WindProfile, OverflowIsAnErrorNotAnInfiniteValue) {
    EXPECT_THROW(profileRow(150, {0.2343, 1, 10, 1e300}), zarvo::MathError);
}

using zarvo::calc::Input;
using zarvo::calc::WholeInput;
using zarvo::sitewind::Profile;
using zarvo::sitewind::windProfile;

std::vector<WholeInput> tabulatedHeights() {
    std::vector<WholeInput> heights;
    for (std::size_t r = 0; r < zarvo::sitewind::kProfileRows; ++r) {
        heights.emplace_back(zarvo::sitewind::profileRowHeight(r));
    }
    return heights;
}

// qb,0 0.43 on terrain IV, cdir and cseason 1.
const zarvo::calc::Site kStartUpSite{0.43, 0.2343, 1, 1, 1, 10};

TEST(WindProfileRun, VelocityThenEveryRow) {
    const Profile profile = windProfile(kStartUpSite, tabulatedHeights());
    ASSERT_FALSE(profile.failure) << profile.failure->message;
    EXPECT_EQ(numberText(*profile.vb0), "26.23");
    ASSERT_EQ(profile.rows->size(), zarvo::sitewind::kProfileRows);
    EXPECT_EQ(texts(profile.rows->front()),
              (Texts{"150", "1.174", "0.2", "0.43", "3.308", "1.422"}));
    EXPECT_EQ(texts(profile.rows->back()),
              (Texts{"10", "0.539", "0.434", "0.43", "1.173", "0.504"}));
}

// The inputs are met in the order the window reads them: qb,0 and vb,0,
// then kr, cdir, cseason, z0 and zmin, then row by row its height and values.
TEST(WindProfileRun, StopsAtTheFirstFailureWithVelocityOrNothing) {
    const Input noNumber = Input::unreadable("x");
    const struct {
        const char* name;
        zarvo::calc::Site site;
        int unreadableHeightRow; // -1 for none
        const char* message;
        bool vb0;
    } cases[] = {
        {"qb0",
         {noNumber, 0.2343, 1, 1, 1, 10},
         -1,
         "'x' is not a valid floating point value",
         false},
        {"negative qb0 before kr",
         {-0.43, noNumber, 1, 1, 1, 10},
         -1,
         "Базово налягане на вятъра qb,0 = -0.43: допустимо е qb,0 > 0 kN/m²",
         false},
        {"kr", {0.43, noNumber, 1, 1, 1, 10}, -1, "'x' is not a valid floating point value", true},
        {"zmin after z0",
         {0.43, 0.2343, 1, 1, 1, noNumber},
         -1,
         "'x' is not a valid floating point value",
         true},
        {"height", kStartUpSite, 5, "'abc' is not a valid integer value", true},
        // Row 0 fails before the unreadable height of row 5 is met.
        {"z0 before a later height",
         {0.43, 0.2343, 1, 1, 0, 10},
         5,
         "Floating point division by zero",
         true},
    };
    for (const auto& c : cases) {
        std::vector<WholeInput> heights = tabulatedHeights();
        if (c.unreadableHeightRow >= 0) {
            heights[static_cast<std::size_t>(c.unreadableHeightRow)] =
                WholeInput::unreadable("abc");
        }
        const Profile profile = windProfile(c.site, heights);
        ASSERT_TRUE(profile.failure) << c.name;
        EXPECT_EQ(profile.failure->message, c.message) << c.name;
        EXPECT_EQ(profile.vb0.has_value(), c.vb0) << c.name;
        EXPECT_FALSE(profile.rows) << c.name;
    }
}

} // namespace
