// The coefficient tables of the main window beyond the shipped cpe,10 ones:
// the loaded area of cpeChoice (cpe,1 twins and tables for A m²), the
// canopy's blockage φ of blockageChoice, and the canopy's force coefficient
// cf.
#include "app/main_window_model.h"

#include "app/data_folder.h"
#include "calc/wall_zones.h"
#include "core/number_text.h"
#include "core/numbers.h"
#include "schemes/blended_tables.h"
#include "schemes/canopy_force.h"
#include "schemes/scheme_catalogue.h"

#include <array>
#include <string>
#include <utility>

namespace zarvo {

namespace {

// The items of cpeChoice and blockageChoice.
constexpr int kCpe10Item = 0;
constexpr int kCpe1Item = 1;
constexpr int kNoBlockageItem = 1;
constexpr int kFullBlockageItem = 2;
constexpr int kBlockageFieldItem = 3;

} // namespace

calc::Input MainWindowModel::loadedArea() const {
    switch (cpeChoice.index()) {
    case kCpe10Item:
        return schemes::kStandardLoadedArea;
    case kCpe1Item:
        return schemes::kSmallLoadedArea;
    default:
        return calc::readInput(loadedAreaField.text());
    }
}

std::optional<double> MainWindowModel::blockage() const {
    switch (blockageChoice.index()) {
    case kNoBlockageItem:
        return 0.0;
    case kFullBlockageItem:
        return 1.0;
    case kBlockageFieldItem:
        return parseNumber(blockageField.text());
    default:
        return std::nullopt;
    }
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

void MainWindowModel::loadCoefficientTable(const schemes::Scheme& scheme, std::string_view file) {
    if (scheme.kind != schemes::SchemeKind::Building || cpeChoice.index() == kCpe10Item) {
        loadDataTable(file, roofCoefficientTable);
        return;
    }
    const std::string twin = schemes::smallAreaTwin(file);
    if (cpeChoice.index() == kCpe1Item) {
        loadDataTable(twin, roofCoefficientTable);
        return;
    }
    const double area = loadedArea().value();
    const files::LoadedSheet small = dataFolder_.readSheet(twin);
    files::LoadedSheet standard = dataFolder_.readSheet(file);
    TextGrid table = schemes::loadedAreaTable(small.texts, standard.texts, area);
    roofCoefficientTable.assign(std::move(table), std::move(standard.sizes));
}

void MainWindowModel::loadBlockageTable(const schemes::Scheme& scheme) {
    const double phi = *blockage();
    const files::LoadedSheet none = dataFolder_.readSheet(scheme.variantFiles[kNoBlockageItem]);
    files::LoadedSheet full = dataFolder_.readSheet(scheme.variantFiles[kFullBlockageItem]);
    TextGrid table = schemes::blockageTable(none.texts, full.texts, phi);
    roofCoefficientTable.assign(std::move(table), std::move(full.sizes));
}

void MainWindowModel::loadInterpolationTable() {
    const schemes::Scheme* scheme = schemes::schemeWithIndex(schemeIndex);
    if (scheme == nullptr) {
        return;
    }
    if (scheme->blockageEnabled() && blockageChoice.index() == kBlockageFieldItem) {
        loadBlockageTable(*scheme);
    } else if (const auto file = schemes::variantFile(schemeIndex, coefficientSetChoice.index(),
                                                      blockageChoice.index())) {
        loadCoefficientTable(*scheme, *file);
    } else if (scheme->kind == schemes::SchemeKind::Building && cpeChoice.index() != kCpe10Item) {
        loadCoefficientTable(*scheme, scheme->coefficientFile);
    }
}

void MainWindowModel::writeForceCoefficient(bool manual) {
    const schemes::Scheme* scheme = schemes::schemeWithIndex(schemeIndex);
    if (scheme == nullptr || scheme->forceFile.empty()) {
        return;
    }
    const double alpha = parseNumber(roofPitch.text());
    const std::optional<double> phi = blockage();
    const files::LoadedSheet forces = dataFolder_.readSheet(scheme->forceFile);
    const double cf = manual ? schemes::forceCoefficientBetween(
                                   forces.texts, alpha, parseNumber(lowerBoundRow.cell(0, 0)),
                                   parseNumber(upperBoundRow.cell(0, 0)), phi)
                             : schemes::interpolateForceCoefficient(forces.texts, alpha, phi);
    forceCoefficientField.setText(numberText(cf));
}

void MainWindowModel::writeDefaultWallRow() {
    if (cpeChoice.index() == kCpe10Item) {
        for (std::size_t c = 0; c < schemes::kDefaultWallRow.size(); ++c) {
            wallCoefficients.setCell(c, 0, std::string(schemes::kDefaultWallRow[c]));
        }
        return;
    }
    const std::array<double, 3> sides = calc::sideWallCoefs(loadedArea().value());
    for (std::size_t c = 0; c < sides.size(); ++c) {
        wallCoefficients.setCell(c, 0, numberText(sides[c]));
    }
    for (std::size_t c = sides.size(); c < schemes::kDefaultWallRow.size(); ++c) {
        wallCoefficients.setCell(c, 0, std::string(schemes::kDefaultWallRow[c]));
    }
}

} // namespace zarvo
