#include "schemes/blended_tables.h"

#include "core/number_text.h"
#include "core/numbers.h"
#include "schemes/roof_interpolation.h"

#include <cmath>
#include <string>

namespace zarvo::schemes {

namespace {

constexpr int kDecimals = 2;

// Every pitch row of `second` must carry the label and pitch of the same
// row of `first`, so that the cells combined belong together; a data
// folder the user edited may break that. The source row (no pitch) may
// name each table's own source.
void requireSameRows(const TextGrid& first, const TextGrid& second) {
    if (first.rows() != second.rows() || first.cols() != second.cols()) {
        throw UserError(std::string(kTablesDoNotMatch) + "различен брой редове или колони");
    }
    for (std::size_t row = kFirstDataRow; row < first.rows(); ++row) {
        const bool pitchRow = !first.cell(kAngleColumn, row).empty();
        for (std::size_t col = pitchRow ? 0 : kAngleColumn; col <= kAngleColumn; ++col) {
            if (first.cell(col, row) != second.cell(col, row)) {
                throw UserError(std::string(kTablesDoNotMatch) + "ред " + std::to_string(row + 1) +
                                " \"" + first.cell(col, row) + "\" / \"" + second.cell(col, row) +
                                "\"");
            }
        }
    }
}

std::string replaced(std::string text, std::string_view what, const std::string& with) {
    const std::size_t at = text.find(what);
    if (at != std::string::npos) {
        text.replace(at, what.size(), with);
    }
    return text;
}

// The first table with every number cell of the coefficient columns
// replaced by combine(first's cell, second's cell). Cells that are not
// numbers (the source row, blanks) stay as the first table has them.
template <class Combine>
TextGrid combined(const TextGrid& first, const TextGrid& second, Combine combine) {
    requireSameRows(first, second);
    TextGrid table = first;
    for (std::size_t row = kFirstDataRow; row < first.rows(); ++row) {
        for (std::size_t col = kFirstCoefficientColumn;
             col < kFirstCoefficientColumn + kCoefficientCount && col < first.cols(); ++col) {
            const std::string& a = first.cell(col, row);
            const std::string& b = second.cell(col, row);
            if (a.empty() && b.empty()) {
                continue;
            }
            table.setCell(col, row, numberText(combine(parseNumber(a), parseNumber(b))));
        }
    }
    return table;
}

void requirePositiveArea(double area) {
    if (!(area > 0)) {
        throw UserError(std::string(kAreaNotPositive));
    }
}

void requireBlockageInRange(double blockage) {
    if (!(blockage >= 0 && blockage <= 1)) {
        throw UserError(std::string(kBlockageOutOfRange));
    }
}

} // namespace

std::string smallAreaTwin(std::string_view cpe10File) {
    return replaced(std::string(cpe10File), "cpe10", "cpe1");
}

double loadedAreaCoefficient(double cpe1, double cpe10, double area) {
    requirePositiveArea(area);
    if (area <= 1) {
        return cpe1;
    }
    if (area >= 10) {
        return cpe10;
    }
    const Ext cpe = static_cast<Ext>(cpe1) -
                    (static_cast<Ext>(cpe1) - static_cast<Ext>(cpe10)) * std::log10(Ext{area});
    return roundTo(cpe, kDecimals);
}

double blockageCoefficient(double fi0, double fi1, double blockage) {
    requireBlockageInRange(blockage);
    const Ext cp = static_cast<Ext>(fi0) +
                   static_cast<Ext>(blockage) * (static_cast<Ext>(fi1) - static_cast<Ext>(fi0));
    return roundTo(cp, kDecimals);
}

TextGrid loadedAreaTable(const TextGrid& cpe1, const TextGrid& cpe10, double area) {
    requirePositiveArea(area);
    TextGrid table = combined(cpe10, cpe1, [area](double ten, double one) {
        return loadedAreaCoefficient(one, ten, area);
    });
    if (table.rows() > 0 && table.cols() > 0) {
        table.setCell(0, 0,
                      replaced(cpe10.cell(0, 0), "cpe,10", "cpe, A = " + numberText(area) + " m²"));
    }
    return table;
}

TextGrid blockageTable(const TextGrid& fi0, const TextGrid& fi1, double blockage) {
    requireBlockageInRange(blockage);
    TextGrid table = combined(fi0, fi1, [blockage](double zero, double one) {
        return blockageCoefficient(zero, one, blockage);
    });
    if (table.rows() > 0 && table.cols() > 0) {
        table.setCell(0, 0, replaced(fi0.cell(0, 0), "φ=0", "φ=" + numberText(blockage)));
    }
    return table;
}

} // namespace zarvo::schemes
