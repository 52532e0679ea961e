// Every generated workbook, read back with the program's reader, holds
// exactly the texts of its CSV source.
#include "data_workbooks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace zarvo::datatest;

class WorkbookReadBack : public testing::TestWithParam<std::string> {};

TEST_P(WorkbookReadBack, GivesTheTextsOfItsSource) {
    const zarvo::TextGrid expected = source(GetParam());
    const zarvo::TextGrid actual = workbook(GetParam());
    ASSERT_EQ(actual.cols(), expected.cols());
    ASSERT_EQ(actual.rows(), expected.rows());
    for (std::size_t row = 0; row < expected.rows(); ++row) {
        for (std::size_t col = 0; col < expected.cols(); ++col) {
            EXPECT_EQ(actual.cell(col, row), expected.cell(col, row))
                << "column " << col << ", row " << row;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, WorkbookReadBack, testing::ValuesIn(allWorkbookNames()),
                         [](const auto& info) { return testName(info.param); });

TEST(DataSources, AreExactlyTheShippedWorkbooks) {
    std::vector<std::string> sources;
    for (const auto& entry : std::filesystem::directory_iterator(ZARVO_DATA_SOURCE_DIR)) {
        if (entry.path().extension() == ".csv") {
            sources.push_back(entry.path().stem().string());
        }
    }
    std::vector<std::string> expected = allWorkbookNames();
    std::sort(sources.begin(), sources.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(sources, expected);
}

} // namespace
