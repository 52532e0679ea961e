// The roof coefficient row (roofCoefficientRow) and its bound rows: the pop-up
// picks of the roof coefficient table, the manual and the automatic
// interpolation, and "Изчисти".
#include "app/main_window_model.h"

#include "cases/coefficient_tables.h"

#include "core/number_text.h"
#include "core/numbers.h"
#include "schemes/blended_tables.h"
#include "schemes/coefficient_rows.h"
#include "schemes/roof_interpolation.h"
#include "schemes/scheme_catalogue.h"

#include <utility>

namespace zarvo {

void MainWindowModel::chooseLowerBound() {
    pickBound(lowerBoundRow, exact_.lowerRow);
}

void MainWindowModel::chooseUpperBound() {
    pickBound(upperBoundRow, exact_.upperRow);
}

void MainWindowModel::pickBound(Grid& grid, KeptRow& kept) {
    roofCoefficientRow.clear();
    schemes::BoundRow bound = boundRow(grid, kept);
    schemes::copyBoundRow(shownTable(), roofCoefficientTable.row(), bound);
    showBoundRow(std::move(bound), grid, kept);
}

schemes::BoundRow MainWindowModel::boundRow(const Grid& grid, const KeptRow& kept) const {
    schemes::BoundRow row;
    row.texts = grid.texts();
    for (std::size_t k = 0; k < row.numbers.size(); ++k) {
        row.numbers[k] = keptValue(kept[k], grid.cell(k, 0));
    }
    return row;
}

void MainWindowModel::showBoundRow(schemes::BoundRow row, Grid& grid, KeptRow& kept) const {
    grid.assign(std::move(row.texts));
    for (std::size_t k = 0; k < kept.size(); ++k) {
        kept[k].reset();
        if (row.numbers[k]) {
            keepNumber(kept[k], grid.cell(k, 0), *row.numbers[k]);
        }
    }
}

void MainWindowModel::chooseFlatRoofRow() {
    roofCoefficientRow.clear();
    pickFlatRoofRow(roofCoefficientTable.row());
}

void MainWindowModel::pickFlatRoofRow(std::size_t row) {
    const schemes::CoefficientTable table = shownTable();
    TextGrid coefficients = roofCoefficientRow.texts();
    schemes::copyCoefficients(table, row, coefficients);
    roofCoefficientRow.assign(std::move(coefficients));
    areaWrites_.pickedRow = row;
    keepRoofRow(RoofRowSource::FlatPick);
    // A cell that is no number (a heading picked) keeps no number.
    for (std::size_t k = 1; k <= schemes::kCoefficientCount; ++k) {
        exact_.roofRow[k].reset();
        if (const auto number = table.numberAt(schemes::kAngleColumn + k, row)) {
            keepNumber(exact_.roofRow[k], roofCoefficientRow.cell(k, 0), *number);
        }
    }
}

void MainWindowModel::interpolateManually() {
    const double alpha = parseNumber(roofPitch.text());
    const schemes::BoundRow upper = boundRow(upperBoundRow, exact_.upperRow);
    const schemes::BoundRow lower = boundRow(lowerBoundRow, exact_.lowerRow);
    roofCoefficientRow.setCell(0, 0, numberText(alpha));
    for (std::size_t k = 1; k <= schemes::kCoefficientCount; ++k) {
        // A zero bound marks a zone the table does not have; that shortcut
        // is kept only for cells the scheme's calculation does not read, so
        // a genuine zero coefficient still interpolates.
        if (!schemes::schemeUsesCell(schemeIndex, k)) {
            const double upperValue = upper.number(k);
            const double lowerValue = lower.number(k);
            if (upperValue == 0 || lowerValue == 0) {
                continue;
            }
        }
        const double w = schemes::interpolateCell(alpha, upper, lower, k, rounding());
        roofCoefficientRow.setCell(k, 0, schemes::coefficientText(w, rounding()));
        keepNumber(exact_.roofRow[k], roofCoefficientRow.cell(k, 0), w);
    }
    writeForceCoefficient(true);
}

void MainWindowModel::interpolateAutomatically() {
    roofCoefficientRow.clear();
    upperBoundRow.clear();
    lowerBoundRow.clear();
    // Read from the current data folder; the setting is not read again.
    loadInterpolationTable();
    const double alpha = parseNumber(roofPitch.text());
    schemes::BoundRow lower = boundRow(lowerBoundRow, exact_.lowerRow);
    schemes::BoundRow upper = boundRow(upperBoundRow, exact_.upperRow);
    TextGrid coefficients = roofCoefficientRow.texts();
    // What the rows got before a failure stays in them.
    const auto show = [&] {
        showBoundRow(std::move(lower), lowerBoundRow, exact_.lowerRow);
        showBoundRow(std::move(upper), upperBoundRow, exact_.upperRow);
        roofCoefficientRow.assign(std::move(coefficients));
    };
    std::array<double, schemes::kCoefficientCount> values{};
    try {
        values = cases::interpolateAt(schemes::schemeWithIndex(schemeIndex), shownTable(), alpha,
                                      lower, upper, coefficients, rounding());
    } catch (...) {
        show();
        throw;
    }
    show();
    keepRoofNumbers(values);
    areaWrites_.interpolatedPitch = alpha;
    keepRoofRow(RoofRowSource::Interpolation);
    // The wall row follows the area the table was just made for.
    const calc::Input area = loadedArea();
    if (area.isNumber() && area.value() > 0) {
        followLoadedAreaInWallRow(area.value());
    }
    writeForceCoefficient(false);
}

void MainWindowModel::clearRoofRows() {
    roofCoefficientRow.clear();
    upperBoundRow.clear();
    lowerBoundRow.clear();
}

} // namespace zarvo
