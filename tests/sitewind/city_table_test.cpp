// The city table's texts: their form, and their agreement with one another,
// which catches a digit lost or swapped in a row.
#include "sitewind/city_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using zarvo::City;
using zarvo::CityTable;

// Digits after the decimal point; -1 for a text that is not a plain
// decimal number.
int decimals(std::string_view text) {
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    const auto digitsOnly = [](std::string_view part) {
        return part.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (whole.empty() || !digitsOnly(whole) || !digitsOnly(fraction) ||
        (point != std::string_view::npos && fraction.empty())) {
        return -1;
    }
    return static_cast<int>(fraction.size());
}

TEST(CityTable, TextsKeepTheirTabulatedForm) {
    std::set<std::string_view> names;
    for (const City& city : CityTable) {
        EXPECT_TRUE(names.insert(city.name).second) << city.name;
        const int vbDecimals = decimals(city.vb0);
        EXPECT_TRUE(vbDecimals == 0 || vbDecimals == 1) << city.name << " " << city.vb0;
        EXPECT_EQ(decimals(city.qb0), 2) << city.name << " " << city.qb0;
    }
}

TEST(CityTable, PressuresAreTabulatedCloseToTheVelocities) {
    // qb,0 is not computed from vb,0, but lies within 0.01 of 0.000625 vb,0².
    for (const City& city : CityTable) {
        const double vb0 = std::stod(std::string(city.vb0));
        const double qb0 = std::stod(std::string(city.qb0));
        EXPECT_NEAR(qb0, 0.000625 * vb0 * vb0, 0.01) << city.name;
    }
}

TEST(CityTable, OrderAndTheRowsThatShowIt) {
    EXPECT_EQ(CityTable.front().name, "Благоевград");
    EXPECT_EQ(CityTable[2].name, "Варна");
    EXPECT_EQ(CityTable[2].vb0, "31");
    EXPECT_EQ(CityTable[2].qb0, "0.60");
    // Same vb,0, different qb,0.
    EXPECT_EQ(CityTable[5].name, "Враца");
    EXPECT_EQ(CityTable[23].name, "София");
    EXPECT_EQ(CityTable[5].vb0, CityTable[23].vb0);
    EXPECT_NE(CityTable[5].qb0, CityTable[23].qb0);
    EXPECT_EQ(CityTable.back().name, "Девня");
}

} // namespace
