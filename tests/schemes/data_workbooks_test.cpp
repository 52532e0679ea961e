// The data folder the build writes (data/CMakeLists.txt) holds exactly the
// coefficient workbooks the scheme catalogue names: a scheme added to the
// catalogue without its tables, or a table left behind by a scheme taken
// out, fails here.
#include "schemes/scheme_catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

namespace {

// The build's list, its names joined by '|', without ".xls".
std::set<std::string> builtWorkbooks() {
    std::set<std::string> names;
    std::string_view list(ZARVO_COEFFICIENT_WORKBOOKS);
    while (!list.empty()) {
        const std::size_t bar = list.find('|');
        names.insert(std::string(list.substr(0, bar)) + ".xls");
        list = bar == std::string_view::npos ? std::string_view() : list.substr(bar + 1);
    }
    return names;
}

TEST(DataWorkbooks, TheBuildWritesExactlyTheWorkbooksTheCatalogueNames) {
    const std::vector<std::string> named = zarvo::schemes::catalogueWorkbooks();
    const std::set<std::string> catalogue(named.begin(), named.end());
    EXPECT_EQ(catalogue.size(), named.size()) << "a workbook named twice";
    EXPECT_EQ(builtWorkbooks(), catalogue);
}

TEST(DataWorkbooks, ABuildingsTablesComeWithTheirCpe1Twins) {
    const std::vector<std::string> named = zarvo::schemes::catalogueWorkbooks();
    const std::set<std::string> catalogue(named.begin(), named.end());
    for (const std::string_view twin :
         {"roof flat cpe1.xls", "roof angle 0 cpe1-min.xls", "roof single 90 cpe1.xls"}) {
        EXPECT_TRUE(catalogue.contains(std::string(twin))) << twin;
    }
    for (const std::string_view canopy : {"canopy single cf.xls", "canopy double fi1.xls"}) {
        EXPECT_TRUE(catalogue.contains(std::string(canopy))) << canopy;
    }
    EXPECT_FALSE(catalogue.contains("qb0-vb.xls"));
}

} // namespace
