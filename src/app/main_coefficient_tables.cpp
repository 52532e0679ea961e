// The coefficient tables of the main window beyond the shipped cpe,10 ones:
// the loaded area of cpeChoice (cpe,1 twins and tables for A m²), the
// canopy's blockage φ of blockageChoice, and the canopy's force coefficient
// cf.
#include "app/main_window_model.h"

#include "app/data_folder.h"
#include "app/folder_tables.h"
#include "calc/wall_zones.h"
#include "cases/case_service.h"
#include "cases/coefficient_tables.h"
#include "core/number_text.h"
#include "core/numbers.h"
#include "schemes/blended_tables.h"
#include "schemes/canopy_force.h"
#include "schemes/coefficient_rows.h"
#include "schemes/scheme_catalogue.h"
#include "schemes/table_choice.h"

#include <array>
#include <string>
#include <utility>

namespace zarvo {

calc::Input MainWindowModel::loadedArea() const {
    if (const auto area = schemes::itemLoadedArea(cpeChoice.index())) {
        return *area;
    }
    return calc::readInput(loadedAreaField.text());
}

std::optional<double> MainWindowModel::blockage() const {
    if (blockageChoice.index() == schemes::kBlockageFieldItem) {
        return parseNumber(blockageField.text());
    }
    return schemes::itemBlockage(blockageChoice.index());
}

void MainWindowModel::chooseLoadedArea() {
    const schemes::Scheme* scheme = schemes::schemeWithIndex(schemeIndex);
    if (scheme == nullptr || scheme->kind != schemes::SchemeKind::Building) {
        return;
    }
    // The area is checked before anything changes.
    const double area = loadedArea().value();
    if (!(area > 0)) {
        throw UserError(std::string(schemes::kAreaNotPositive));
    }
    roofCoefficientRow.clear();
    loadCoefficientTable(*scheme, scheme->coefficientFile);
    writeDefaultWallRow();
}

cases::CaseInput MainWindowModel::tableChoices() const {
    cases::CaseInput in;
    in.areaItem = cpeChoice.index();
    in.loadedArea = loadedAreaField.text();
    in.blockageItem = blockageChoice.index();
    in.blockage = blockageField.text();
    in.rounding = rounding();
    return in;
}

void MainWindowModel::loadCoefficientTable(const schemes::Scheme& scheme, std::string_view file) {
    loadTable(cases::areaTable(tableChoices(), scheme, file));
}

// A blend takes the column widths and row heights of its first workbook.
void MainWindowModel::loadTable(const schemes::TableChoice& choice) {
    FolderTables tables(dataFolder_);
    const cases::MadeTable made = cases::makeTable(tableChoices(), choice, tables);
    roofCoefficientTable.assign(made.texts(), tables.sheet(made.sizesFrom).sizes);
    exact_.table = made.table();
    areaWrites_.table.reset();
    if (made.area) {
        areaWrites_.table = AreaTable{choice, *made.area};
    }
}

void MainWindowModel::loadInterpolationTable() {
    const schemes::Scheme* scheme = schemes::schemeWithIndex(schemeIndex);
    if (scheme == nullptr) {
        return;
    }
    const schemes::TableChoice choice =
        cases::interpolationTable(tableChoices(), *scheme, coefficientSetChoice.index());
    // A scheme's own table, shown since its selection, is used as it stands.
    if (choice.blend == schemes::TableChoice::Blend::None &&
        choice.file == scheme->coefficientFile) {
        return;
    }
    loadTable(choice);
}

void MainWindowModel::writeForceCoefficient(bool manual) {
    const schemes::Scheme* scheme = schemes::schemeWithIndex(schemeIndex);
    if (scheme == nullptr || scheme->forceFile.empty()) {
        return;
    }
    const double alpha = parseNumber(roofPitch.text());
    const std::optional<double> phi = blockage();
    const files::LoadedSheet forces = dataFolder_.readSheet(scheme->forceFile);
    double cf = 0;
    if (manual) {
        const double lowerAngle = boundRow(lowerBoundRow, exact_.lowerRow).number(0);
        const double upperAngle = boundRow(upperBoundRow, exact_.upperRow).number(0);
        cf = schemes::forceCoefficientBetween(forces.texts, alpha, lowerAngle, upperAngle, phi,
                                              rounding());
    } else {
        cf = schemes::interpolateForceCoefficient(forces.texts, alpha, phi, rounding());
    }
    forceCoefficientField.setText(schemes::coefficientText(cf, rounding()));
    keepNumber(exact_.cf, forceCoefficientField.text(), cf);
}

template <class Write> void MainWindowModel::writeWallRow(double area, Write write) {
    const cases::WallRow row = cases::wallRowFor(area, rounding());
    for (std::size_t c = 0; c < row.texts.size(); ++c) {
        if (write(c)) {
            wallCoefficients.setCell(c, 0, row.texts[c]);
            areaWrites_.wallRow[c] = row.texts[c];
            exact_.wallRow[c].reset();
            if (row.numbers[c]) {
                keepNumber(exact_.wallRow[c], row.texts[c], *row.numbers[c]);
            }
        }
    }
}

void MainWindowModel::writeDefaultWallRow() {
    writeWallRow(loadedArea().value(), [](std::size_t) { return true; });
}

void MainWindowModel::keepRoofRow(RoofRowSource source) {
    areaWrites_.roofRowSource = source;
    areaWrites_.roofRow = roofCoefficientRow.texts();
}

void MainWindowModel::followLoadedArea() {
    const calc::Input input = loadedArea();
    // An area that is no number or not above 0 is the run's to refuse.
    if (!input.isNumber() || !(input.value() > 0)) {
        return;
    }
    const double area = input.value();
    if (areaWrites_.table && areaWrites_.table->area != area) {
        const bool ownRow = areaWrites_.roofRowSource != RoofRowSource::Other &&
                            roofCoefficientRow.texts() == areaWrites_.roofRow;
        const schemes::TableChoice choice = areaWrites_.table->choice;
        loadTable(choice);
        if (ownRow && areaWrites_.roofRowSource == RoofRowSource::FlatPick) {
            pickFlatRoofRow(areaWrites_.pickedRow);
        } else if (ownRow) {
            schemes::BoundRow lower = boundRow(lowerBoundRow, exact_.lowerRow);
            schemes::BoundRow upper = boundRow(upperBoundRow, exact_.upperRow);
            TextGrid coefficients = roofCoefficientRow.texts();
            const auto values = cases::interpolateAt(schemes::schemeWithIndex(schemeIndex),
                                                     shownTable(), areaWrites_.interpolatedPitch,
                                                     lower, upper, coefficients, rounding());
            showBoundRow(std::move(lower), lowerBoundRow, exact_.lowerRow);
            showBoundRow(std::move(upper), upperBoundRow, exact_.upperRow);
            roofCoefficientRow.assign(std::move(coefficients));
            keepRoofNumbers(values);
            keepRoofRow(RoofRowSource::Interpolation);
        }
    }
    followLoadedAreaInWallRow(area);
}

void MainWindowModel::followLoadedAreaInWallRow(double area) {
    writeWallRow(area, [this](std::size_t c) {
        return wallCoefficients.cell(c, 0) == areaWrites_.wallRow[c];
    });
}

} // namespace zarvo
