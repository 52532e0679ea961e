// "без междинно закръгляване": the rounding choice of the main window, kept
// in the settings file, and the numbers the window keeps beside its texts in
// exact, so that a value it shows rounded is used unrounded.
#include "app/main_window_model.h"

#include "app/settings_writer.h"
#include "frame/frame_loads.h"

namespace zarvo {

namespace {

// The key of the choice in the settings file; "1" for exact.
constexpr std::string_view kExactRoundingKey = "ExactRounding";

} // namespace

Rounding MainWindowModel::rounding() const {
    return exactRoundingChoice.checked() ? Rounding::Exact : Rounding::Steps;
}

void MainWindowModel::setRoundingStore(SettingsWriter* store) {
    roundingStore_ = store;
    if (store != nullptr) {
        exactRoundingChoice.setChecked(store->value(kExactRoundingKey) == "1");
    }
}

void MainWindowModel::chooseRounding() {
    // Numbers kept for the other mode no longer stand behind the texts.
    exact_ = ExactNumbers{};
    if (roundingStore_ == nullptr) {
        return;
    }
    const std::string value = exactRoundingChoice.checked() ? "1" : "0";
    // Written only when changed: a settings file nobody may write stays
    // untouched while the choice is the same.
    if (roundingStore_->value(kExactRoundingKey) != value) {
        roundingStore_->setValues({{std::string(kExactRoundingKey), value}});
    }
}

std::optional<double> MainWindowModel::keptValue(const std::optional<KeptNumber>& kept,
                                                 const std::string& text) {
    if (kept && kept->text == text) {
        return kept->value;
    }
    return std::nullopt;
}

void MainWindowModel::keepNumber(std::optional<KeptNumber>& kept, const std::string& text,
                                 double value) const {
    kept.reset();
    if (rounding() == Rounding::Exact) {
        kept = KeptNumber{text, value};
    }
}

void MainWindowModel::keepRoofNumbers(const std::array<double, calc::kRoofCoefCount>& values) {
    for (std::size_t k = 1; k < exact_.roofRow.size(); ++k) {
        keepNumber(exact_.roofRow[k], roofCoefficientRow.cell(k, 0), values[k - 1]);
    }
}

schemes::CoefficientTable MainWindowModel::shownTable() const {
    if (exact_.table && exact_.table->texts() == roofCoefficientTable.texts()) {
        return *exact_.table;
    }
    return roofCoefficientTable.texts();
}

void MainWindowModel::fillKeptNumbers(cases::TypedRows& rows) const {
    // Numbers are kept in exact only.
    if (rounding() == Rounding::Steps) {
        return;
    }
    for (std::size_t k = 0; k < rows.roof.size(); ++k) {
        rows.roofNumbers[k] = keptValue(exact_.roofRow[k], rows.roof[k]);
    }
    for (std::size_t c = 0; c < rows.walls.size(); ++c) {
        rows.wallNumbers[c] = keptValue(exact_.wallRow[c], rows.walls[c]);
    }
    rows.cfNumber = keptValue(exact_.cf, rows.cf);
}

void MainWindowModel::keepCase(cases::CaseResult result) {
    for (std::optional<KeptNumber>& kept : exact_.framePressures) {
        kept.reset();
    }
    // By steps the frame table's texts are the pressures themselves.
    if (result.rounding == Rounding::Exact) {
        const std::vector<double> w = result.pressures();
        for (std::size_t zone = 0; zone < w.size() && zone < exact_.framePressures.size(); ++zone) {
            keepNumber(exact_.framePressures[zone],
                       frameTable.cell(frame::kPressureColumn, zone + frame::kFirstZoneRow),
                       w[zone]);
        }
    }
    exact_.lastCase = std::move(result);
}

} // namespace zarvo
