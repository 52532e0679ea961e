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
void requireSameRows(const CoefficientTable& first, const CoefficientTable& second) {
    if (first.rows() != second.rows() || first.cols() != second.cols()) {
        throw UserError(std::string(kTablesDoNotMatch) + "различен брой редове или колони");
    }
    for (std::size_t row = kFirstDataRow; row < first.rows(); ++row) {
        const bool pitchRow = !first.text(kAngleColumn, row).empty();
        for (std::size_t col = pitchRow ? 0 : kAngleColumn; col <= kAngleColumn; ++col) {
            if (first.text(col, row) != second.text(col, row)) {
                throw UserError(std::string(kTablesDoNotMatch) + "ред " + std::to_string(row + 1) +
                                " \"" + first.text(col, row) + "\" / \"" + second.text(col, row) +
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
CoefficientTable combined(const CoefficientTable& first, const CoefficientTable& second,
                          Rounding rounding, Combine combine) {
    requireSameRows(first, second);
    CoefficientTable table = first;
    for (std::size_t row = kFirstDataRow; row < first.rows(); ++row) {
        for (std::size_t col = kFirstCoefficientColumn;
             col < kFirstCoefficientColumn + kCoefficientCount && col < first.cols(); ++col) {
            if (first.text(col, row).empty() && second.text(col, row).empty()) {
                continue;
            }
            const double value = combine(first.number(col, row), second.number(col, row));
            table.setNumber(col, row, value, coefficientText(value, rounding));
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

double loadedAreaCoefficient(double cpe1, double cpe10, double area, Rounding rounding) {
    requirePositiveArea(area);
    if (area <= 1) {
        return cpe1;
    }
    if (area >= 10) {
        return cpe10;
    }
    const Ext cpe = static_cast<Ext>(cpe1) -
                    (static_cast<Ext>(cpe1) - static_cast<Ext>(cpe10)) * std::log10(Ext{area});
    return roundStep(cpe, kDecimals, rounding);
}

double blockageCoefficient(double fi0, double fi1, double blockage, Rounding rounding) {
    requireBlockageInRange(blockage);
    const Ext cp = static_cast<Ext>(fi0) +
                   static_cast<Ext>(blockage) * (static_cast<Ext>(fi1) - static_cast<Ext>(fi0));
    return roundStep(cp, kDecimals, rounding);
}

std::string coefficientText(double value, Rounding rounding) {
    return numberText(shownValue(value, kShownDecimals, rounding));
}

CoefficientTable loadedAreaTable(const CoefficientTable& cpe1, const CoefficientTable& cpe10,
                                 double area, Rounding rounding) {
    requirePositiveArea(area);
    CoefficientTable table = combined(cpe10, cpe1, rounding, [&](double ten, double one) {
        return loadedAreaCoefficient(one, ten, area, rounding);
    });
    if (table.rows() > 0 && table.cols() > 0) {
        table.setText(0, 0,
                      replaced(cpe10.text(0, 0), "cpe,10", "cpe, A = " + numberText(area) + " m²"));
    }
    return table;
}

CoefficientTable blockageTable(const CoefficientTable& fi0, const CoefficientTable& fi1,
                               double blockage, Rounding rounding) {
    requireBlockageInRange(blockage);
    CoefficientTable table = combined(fi0, fi1, rounding, [&](double zero, double one) {
        return blockageCoefficient(zero, one, blockage, rounding);
    });
    if (table.rows() > 0 && table.cols() > 0) {
        table.setText(0, 0, replaced(fi0.text(0, 0), "φ=0", "φ=" + numberText(blockage)));
    }
    return table;
}

} // namespace zarvo::schemes
