// Cells of the shipped workbooks checked against the recommended values of
// EN 1991-1-4:2005+A1:2010, a few per table, found by row label and zone
// heading as a user finds them in the table.
#include "data_workbooks.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

using namespace zarvo::datatest;
using zarvo::TextGrid;

struct StandardCell {
    const char* book;
    const char* rowLabel;
    const char* zone;
    const char* value;
};

std::ostream& operator<<(std::ostream& out, const StandardCell& cell) {
    return out << cell.book << " [" << cell.rowLabel << ", " << cell.zone << "]";
}

std::optional<std::size_t> rowLabelled(const TextGrid& table, const std::string& label) {
    for (std::size_t row = kFirstDataRow; row < table.rows(); ++row) {
        if (table.cell(0, row) == label) {
            return row;
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> columnHeaded(const TextGrid& table, const std::string& zone) {
    for (std::size_t col = kFirstCoefficientColumn; col < table.cols(); ++col) {
        if (table.cell(col, 1) == zone) {
            return col;
        }
    }
    return std::nullopt;
}

class StandardValue : public testing::TestWithParam<StandardCell> {};

TEST_P(StandardValue, IsInTheWorkbook) {
    const StandardCell& expected = GetParam();
    const TextGrid table = workbook(expected.book);
    const auto row = rowLabelled(table, expected.rowLabel);
    const auto col = columnHeaded(table, expected.zone);
    ASSERT_TRUE(row.has_value()) << "no row " << expected.rowLabel;
    ASSERT_TRUE(col.has_value()) << "no zone " << expected.zone;
    EXPECT_EQ(table.cell(*col, *row), expected.value);
}

INSTANTIATE_TEST_SUITE_P(
    FlatRoofs, StandardValue,
    testing::Values(
        StandardCell{"roof flat cpe10", "Остри ръбове, I=+0.2", "F", "-1.8"},
        StandardCell{"roof flat cpe10", "Остри ръбове, I=-0.2", "I", "-0.2"},
        StandardCell{"roof flat cpe10", "Парапети hp/h = 0.025, I=+0.2", "G", "-1.1"},
        StandardCell{"roof flat cpe10", "Парапети hp/h = 0.10, I=-0.2", "F", "-1.2"},
        StandardCell{"roof flat cpe10", "Заоблени ръбове r/h = 0.05, I=+0.2", "G", "-1.2"},
        StandardCell{"roof flat cpe10", "Заоблени ръбове r/h = 0.20, I=+0.2", "H", "-0.3"},
        StandardCell{"roof flat cpe10", "Мансардни ръбове α = 45°, I=-0.2", "G", "-1.3"},
        StandardCell{"roof flat cpe10", "Мансардни ръбове α = 60°, I=+0.2", "I", "0.2"}));

INSTANTIATE_TEST_SUITE_P(DuopitchRoofs, StandardValue,
                         testing::Values(StandardCell{"roof angle 0 cpe10-min", "-45°", "J", "-1"},
                                         StandardCell{"roof angle 0 cpe10-min", "-15°", "F",
                                                      "-2.5"},
                                         StandardCell{"roof angle 0 cpe10-min", "-5°", "I", "-0.6"},
                                         StandardCell{"roof angle 0 cpe10-min", "5°", "F", "-1.7"},
                                         StandardCell{"roof angle 0 cpe10-min", "15°", "J", "-1"},
                                         StandardCell{"roof angle 0 cpe10-min", "45°", "G", "0"},
                                         StandardCell{"roof angle 0 cpe10-max", "-5°", "J", "0.2"},
                                         StandardCell{"roof angle 0 cpe10-max", "5°", "H", "0"},
                                         StandardCell{"roof angle 0 cpe10-max", "5°", "I", "-0.6"},
                                         StandardCell{"roof angle 0 cpe10-max", "30°", "H", "0.4"},
                                         StandardCell{"roof angle 0 cpe10-max", "45°", "H", "0.6"},
                                         StandardCell{"roof angle 0 cpe10-max", "75°", "J", "-0.3"},
                                         StandardCell{"roof angle 0 cpe10", "15° макс", "I", "0"},
                                         StandardCell{"roof angle 0 cpe10", "30° мин", "F", "-0.5"},
                                         StandardCell{"roof angle 90 cpe10", "-45°", "I", "-0.9"},
                                         StandardCell{"roof angle 90 cpe10", "-15°", "F", "-1.9"},
                                         StandardCell{"roof angle 90 cpe10", "5°", "G", "-1.3"},
                                         StandardCell{"roof angle 90 cpe10", "30°", "G", "-1.4"},
                                         StandardCell{"roof angle 90 cpe10", "45°", "H", "-0.9"}));

INSTANTIATE_TEST_SUITE_P(
    MonopitchRoofs, StandardValue,
    testing::Values(StandardCell{"roof single 0 cpe10-min", "5°", "G", "-1.2"},
                    StandardCell{"roof single 0 cpe10-min", "30°", "H", "-0.2"},
                    StandardCell{"roof single 0 cpe10-max", "15°", "F", "0.2"},
                    StandardCell{"roof single 0 cpe10-max", "45°", "H", "0.6"},
                    StandardCell{"roof single 0 cpe10", "75° мин", "F", "0.8"},
                    StandardCell{"roof single 180 cpe10", "5°", "F", "-2.3"},
                    StandardCell{"roof single 180 cpe10", "15°", "H", "-0.9"},
                    StandardCell{"roof single 180 cpe10", "45°", "H", "-0.7"},
                    StandardCell{"roof single 180 cpe10", "60°", "G", "-0.5"},
                    StandardCell{"roof single 90 cpe10", "15°", "F (Fup)", "-2.4"},
                    StandardCell{"roof single 90 cpe10", "30°", "F (Fup)", "-2.1"},
                    StandardCell{"roof single 90 cpe10", "5°", "G", "-1.8"},
                    StandardCell{"roof single 90 cpe10", "45°", "I", "-0.9"},
                    StandardCell{"roof single 90 cpe10", "75°", "H", "-1"}));

INSTANTIATE_TEST_SUITE_P(Canopies, StandardValue,
                         testing::Values(StandardCell{"canopy single fimax", "0°", "B", "1.8"},
                                         StandardCell{"canopy single fimax", "25°", "A", "2"},
                                         StandardCell{"canopy single fi0", "30°", "B", "-3.8"},
                                         StandardCell{"canopy single fi0", "10°", "C", "-2.1"},
                                         // The printed value; a transcription that repeats the
                                         // neighbouring pitches' -1.6 is wrong.
                                         StandardCell{"canopy single fi1", "10°", "A", "-2.1"},
                                         StandardCell{"canopy single", "10° φ=1", "A", "-2.1"},
                                         StandardCell{"canopy single fi1", "15°", "C", "-3"},
                                         StandardCell{"canopy single", "20° φ=1", "B", "-2.9"},
                                         StandardCell{"canopy double fimax", "-20°", "D", "1.7"},
                                         StandardCell{"canopy double fimax", "30°", "A", "1.3"},
                                         StandardCell{"canopy double fi0", "5°", "D", "-1.1"},
                                         StandardCell{"canopy double fi0", "-10°", "C", "-1.5"},
                                         StandardCell{"canopy double fi1", "-15°", "B", "-2.7"},
                                         StandardCell{"canopy double fi1", "30°", "B", "-1.8"},
                                         StandardCell{"canopy double", "15° φ=0", "D", "-1.8"}));

INSTANTIATE_TEST_SUITE_P(
    SmallAreas, StandardValue,
    testing::Values(StandardCell{"roof flat cpe1", "Остри ръбове, I=+0.2", "F", "-2.5"},
                    StandardCell{"roof flat cpe1", "Парапети hp/h = 0.05, I=-0.2", "G", "-1.6"},
                    StandardCell{"roof flat cpe1", "Заоблени ръбове r/h = 0.05, I=+0.2", "G",
                                 "-1.8"},
                    StandardCell{"roof flat cpe1", "Мансардни ръбове α = 45°, I=-0.2", "G", "-1.9"},
                    StandardCell{"roof angle 0 cpe1-min", "-45°", "J", "-1.5"},
                    StandardCell{"roof angle 0 cpe1-min", "-15°", "F", "-2.8"},
                    StandardCell{"roof angle 0 cpe1-min", "15°", "J", "-1.5"},
                    StandardCell{"roof angle 0 cpe1-max", "5°", "J", "0.2"},
                    StandardCell{"roof angle 0 cpe1-max", "30°", "H", "0.4"},
                    StandardCell{"roof angle 0 cpe1", "30° мин", "F", "-1.5"},
                    StandardCell{"roof angle 90 cpe1", "-30°", "F", "-2.1"},
                    StandardCell{"roof angle 90 cpe1", "5°", "I", "-0.6"},
                    StandardCell{"roof angle 90 cpe1", "60°", "H", "-1"},
                    StandardCell{"roof single 0 cpe1-min", "5°", "F", "-2.5"},
                    StandardCell{"roof single 0 cpe1-max", "45°", "H", "0.6"},
                    StandardCell{"roof single 180 cpe1", "15°", "F", "-2.8"},
                    StandardCell{"roof single 180 cpe1", "45°", "F", "-1.3"},
                    StandardCell{"roof single 90 cpe1", "15°", "G", "-2.5"},
                    StandardCell{"roof single 90 cpe1", "75°", "I", "-0.5"}));

INSTANTIATE_TEST_SUITE_P(CanopyForces, StandardValue,
                         testing::Values(StandardCell{"canopy single cf", "0°", "max", "0.2"},
                                         StandardCell{"canopy single cf", "25°", "φ=0", "-1.6"},
                                         StandardCell{"canopy single cf", "5°", "φ=1", "-1.4"},
                                         StandardCell{"canopy single cf", "30°", "max", "1.2"},
                                         StandardCell{"canopy double cf", "-20°", "max", "0.7"},
                                         StandardCell{"canopy double cf", "-15°", "φ=1", "-1.4"},
                                         StandardCell{"canopy double cf", "25°", "φ=0", "-1"},
                                         StandardCell{"canopy double cf", "30°", "max", "0.9"}));

} // namespace
