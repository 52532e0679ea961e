#include "frame/comparison_table.h"

#include "frame/frame_loads.h"

namespace zarvo::frame {

std::optional<ComparisonColumns> comparisonColumns(int cpiItem) {
    switch (cpiItem) {
    case 0:
        return ComparisonColumns{1, 2, 3};
    case 1:
        return ComparisonColumns{4, 5, std::nullopt};
    default:
        return std::nullopt;
    }
}

void fillComparisonTable(const TextGrid& frameTable, int cpiItem, TextGrid& comparison) {
    const auto columns = comparisonColumns(cpiItem);
    if (!columns) {
        return;
    }
    for (std::size_t i = 0; i < kZoneRowCount; ++i) {
        const std::size_t from = kFirstZoneRow + i;
        const std::size_t to = kFirstComparisonRow + i;
        comparison.setCell(columns->pressure, to, frameTable.cell(kPressureColumn, from));
        comparison.setCell(columns->lineLoad, to, frameTable.cell(kLineLoadColumn, from));
        if (columns->spacing) {
            comparison.setCell(*columns->spacing, to, frameTable.cell(kSpacingColumn, from));
        }
    }
}

} // namespace zarvo::frame
