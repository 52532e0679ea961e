#include "schemes/coefficient_rows.h"

#include "core/numbers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using zarvo::TextGrid;

std::vector<std::string> texts(const TextGrid& row) {
    std::vector<std::string> out;
    for (std::size_t c = 0; c < row.cols(); ++c) {
        out.push_back(row.cell(c, 0));
    }
    return out;
}

class CoefficientRows : public ::testing::Test {
protected:
    CoefficientRows() {
        table.setCell(0, 0, "title");
        const std::vector<std::vector<std::string>> rows{
            {"", "α [°]", "F", "G", "H", "I", "J"},
            {"15° мин", "15", "-0.9", "-0.8", "-0.3", "-0.4", "-1"},
            {"30° мин", "30", "-0.5", "-0.5", "-0.2", "-0.4", "-0.5"},
        };
        for (std::size_t r = 0; r < rows.size(); ++r) {
            for (std::size_t c = 0; c < rows[r].size(); ++c) {
                table.setCell(c, r + 1, rows[r][c]);
            }
        }
    }

    TextGrid table;
    zarvo::schemes::BoundRow upper;
    zarvo::schemes::BoundRow lower;
    TextGrid result{6, 1};
};

TEST_F(CoefficientRows, BoundPickCopiesAngleAndCoefficientsAsTheyStand) {
    zarvo::schemes::copyBoundRow(table, 2, lower);
    EXPECT_EQ(texts(lower.texts),
              (std::vector<std::string>{"15", "-0.9", "-0.8", "-0.3", "-0.4", "-1"}));
    zarvo::schemes::copyBoundRow(table, 1, upper); // a heading row is copied too
    EXPECT_EQ(texts(upper.texts), (std::vector<std::string>{"α [°]", "F", "G", "H", "I", "J"}));
    zarvo::schemes::copyBoundRow(table, 40, upper); // below the table: empty texts
    EXPECT_EQ(texts(upper.texts), std::vector<std::string>(6));
}

TEST_F(CoefficientRows, FlatRoofPickLeavesCellZero) {
    result.setCell(0, 0, "18");
    zarvo::schemes::copyCoefficients(table, 3, result);
    EXPECT_EQ(texts(result),
              (std::vector<std::string>{"18", "-0.5", "-0.5", "-0.2", "-0.4", "-0.5"}));
}

TEST_F(CoefficientRows, InterpolatedCellReadsBothBoundRows) {
    zarvo::schemes::copyBoundRow(table, 2, lower);
    zarvo::schemes::copyBoundRow(table, 3, upper);
    const double expected[] = {-0.82, -0.74, -0.28, -0.4, -0.9};
    for (std::size_t k = 1; k <= 5; ++k) {
        EXPECT_EQ(zarvo::schemes::interpolateCell(18, upper, lower, k), expected[k - 1])
            << "cell " << k;
    }
}

// A table blended for a loaded area shows its values rounded; a bound
// picked from it keeps the value behind the text.
TEST_F(CoefficientRows, ABoundPickedFromABlendKeepsItsValueBehindTheText) {
    zarvo::schemes::CoefficientTable blended(table);
    blended.setNumber(2, 2, -0.90456, "-0.905");
    zarvo::schemes::copyBoundRow(blended, 2, lower);
    zarvo::schemes::copyBoundRow(blended, 3, upper);
    EXPECT_EQ(lower.texts.cell(1, 0), "-0.905");
    // -0.5 + (18 - 30) * (-0.90456 + 0.5) / (15 - 30), unrounded.
    EXPECT_DOUBLE_EQ(zarvo::schemes::interpolateCell(18, upper, lower, 1, zarvo::Rounding::Exact),
                     -0.5 + 12 * -0.40456 / 15);
    // A bound without the number behind it is read from its text.
    lower.numbers = {};
    EXPECT_DOUBLE_EQ(zarvo::schemes::interpolateCell(18, upper, lower, 1, zarvo::Rounding::Exact),
                     -0.5 + 12 * -0.405 / 15);
}

TEST_F(CoefficientRows, InterpolatedCellNamesTheFirstTextThatIsNoNumber) {
    const struct {
        const char* upperAngle;
        const char* lowerAngle;
        const char* upperValue;
        const char* lowerValue;
        const char* named;
    } cases[] = {
        {"", "", "", "", ""},        {"u", "l", "1", "2", "u"},       {"30", "l", "x", "2", "l"},
        {"30", "15", "x", "y", "x"}, {"30", "15", "1", "1,5", "1,5"},
    };
    for (const auto& c : cases) {
        upper.texts.setCell(0, 0, c.upperAngle);
        lower.texts.setCell(0, 0, c.lowerAngle);
        upper.texts.setCell(2, 0, c.upperValue);
        lower.texts.setCell(2, 0, c.lowerValue);
        try {
            zarvo::schemes::interpolateCell(18, upper, lower, 2);
            ADD_FAILURE() << "no error, expected '" << c.named << "'";
        } catch (const zarvo::ConversionError& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string("'") + c.named + "' is not a valid floating point value");
        }
    }
}

} // namespace
