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

namespace {

// The table row `row` into the bound row `bound`, through the texts the
// scheme code works on.
void copyBoundRow(const TextGrid& table, std::size_t row, Grid& bound) {
    TextGrid texts = bound.texts();
    schemes::copyBoundRow(table, row, texts);
    bound.assign(std::move(texts));
}

} // namespace

void MainWindowModel::chooseLowerBound() {
    roofCoefficientRow.clear();
    copyBoundRow(roofCoefficientTable.texts(), roofCoefficientTable.row(), lowerBoundRow);
}

void MainWindowModel::chooseUpperBound() {
    roofCoefficientRow.clear();
    copyBoundRow(roofCoefficientTable.texts(), roofCoefficientTable.row(), upperBoundRow);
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
        const std::string& text = roofCoefficientRow.cell(k, 0);
        if (calc::readInput(text).isNumber()) {
            keepNumber(exact_.roofRow[k], text, table.number(schemes::kAngleColumn + k, row));
        }
    }
}

void MainWindowModel::interpolateManually() {
    const double alpha = parseNumber(roofPitch.text());
    roofCoefficientRow.setCell(0, 0, numberText(alpha));
    for (std::size_t k = 1; k <= schemes::kCoefficientCount; ++k) {
        // A zero bound marks a zone the table does not have; that shortcut
        // is kept only for cells the scheme's calculation does not read, so
        // a genuine zero coefficient still interpolates.
        if (!schemes::schemeUsesCell(schemeIndex, k)) {
            const double upper = parseNumber(upperBoundRow.cell(k, 0));
            const double lower = parseNumber(lowerBoundRow.cell(k, 0));
            if (upper == 0 || lower == 0) {
                continue;
            }
        }
        const double w = schemes::interpolateCell(alpha, upperBoundRow.texts(),
                                                  lowerBoundRow.texts(), k, rounding());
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
    TextGrid lower = lowerBoundRow.texts();
    TextGrid upper = upperBoundRow.texts();
    TextGrid coefficients = roofCoefficientRow.texts();
    // What the rows got before a failure stays in them.
    const auto show = [&] {
        lowerBoundRow.assign(std::move(lower));
        upperBoundRow.assign(std::move(upper));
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
