// The frame command "III.За една рамка", the swap of the two column
// spacings and the frame table's "Изчисти".
#include "app/main_window_model.h"

#include "app/frame_window_model.h"
#include "calc/input.h"
#include "core/number_text.h"
#include "core/numbers.h"
#include "frame/comparison_table.h"
#include "frame/frame_loads.h"
#include "schemes/scheme_catalogue.h"

#include <array>
#include <span>

namespace zarvo {

namespace {

// A schemeIndex outside the catalogue fills all ten rows, as a building does.
std::span<const schemes::FrameRow> frameRowsOf(int schemeIndex) {
    const schemes::Scheme* scheme = schemes::schemeWithIndex(schemeIndex);
    return scheme != nullptr ? scheme->frameRows
                             : std::span<const schemes::FrameRow>(schemes::kBuildingFrameRows);
}

} // namespace

void MainWindowModel::calculateFrame() {
    const frame::Spacings spacings =
        frame::readSpacings(spacingDE.text(), spacingABC.text(), spacingFJ.text());
    const std::span<const schemes::FrameRow> rows = frameRowsOf(schemeIndex);
    for (const schemes::FrameRow& row : rows) {
        frameTable.setCell(frame::kSpacingColumn, row.row, numberText(spacings.of(row.spacing)));
    }
    std::array<calc::Input, frame::kZoneRowCount> pressures;
    for (const schemes::FrameRow& row : rows) {
        // In exact a pressure the run wrote stands for its unrounded value.
        const std::size_t zone = row.row - frame::kFirstZoneRow;
        const std::string& text = frameTable.cell(frame::kPressureColumn, row.row);
        const std::optional<double> kept = keptValue(exact_.framePressures[zone], text);
        pressures[zone] = kept ? calc::Input(*kept) : calc::readInput(text);
    }
    // A row whose pressure is no number stops the command there; the rows
    // above keep their line loads.
    const frame::LineLoads loads = frame::lineLoads(rows, pressures, spacings);
    for (std::size_t i = 0; i < loads.loads.size(); ++i) {
        frameTable.setCell(frame::kLineLoadColumn, rows[i].row,
                           cases::shownText(loads.loads[i], cases::Shown::Result, rounding()));
    }
    if (loads.failure) {
        loads.failure->raise();
    }
    if (frameModel_ == nullptr) {
        return;
    }
    TextGrid comparison = frameModel_->comparisonTable.texts();
    frame::fillComparisonTable(frameTable.texts(), internalPressureChoice.index(), comparison);
    frameModel_->comparisonTable.assign(std::move(comparison));
    frameModel_->show(ShowMode::Modeless);
}

void MainWindowModel::swapSpacings() {
    const double columnsDE = parseNumber(spacingDE.text());
    const double columnsABC = parseNumber(spacingABC.text());
    spacingDE.setText(numberText(columnsABC));
    spacingABC.setText(numberText(columnsDE));
}

void MainWindowModel::clearFrameTable() {
    emptyFrameTable();
}

} // namespace zarvo
