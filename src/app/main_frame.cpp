// The frame command "III.За една рамка", the swap of the two column
// spacings and the frame table's "Изчисти".
#include "app/main_form.h"

#include "app/frame_form.h"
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

void TForm1::BitBtn5Click() {
    frame::Spacings spacings;
    spacings.columnsDE = parseNumber(Edit5.text());
    spacings.columnsABC = parseNumber(Edit6.text());
    spacings.roofMembers = parseNumber(Edit7.text());
    const std::span<const schemes::FrameRow> rows = frameRowsOf(schemeIndex);
    for (const schemes::FrameRow& row : rows) {
        StringGrid10.setCell(frame::kSpacingColumn, row.row, numberText(spacings.of(row.spacing)));
    }
    std::array<calc::Input, frame::kZoneRowCount> pressures;
    for (const schemes::FrameRow& row : rows) {
        pressures[row.row - frame::kFirstZoneRow] =
            calc::readInput(StringGrid10.cell(frame::kPressureColumn, row.row));
    }
    // A row whose pressure is no number stops the command there; the rows
    // above keep their line loads.
    const frame::LineLoads loads = frame::lineLoads(rows, pressures, spacings);
    for (std::size_t i = 0; i < loads.loads.size(); ++i) {
        StringGrid10.setCell(frame::kLineLoadColumn, rows[i].row, numberText(loads.loads[i]));
    }
    if (loads.failure) {
        loads.failure->raise();
    }
    if (frameForm_ == nullptr) {
        return;
    }
    TextGrid comparison = frameForm_->StringGrid10.texts();
    frame::fillComparisonTable(StringGrid10.texts(), RadioGroup3.index(), comparison);
    frameForm_->StringGrid10.assign(std::move(comparison));
    frameForm_->show(ShowMode::Modeless);
}

void TForm1::BitBtn8Click() {
    const double columnsDE = parseNumber(Edit5.text());
    const double columnsABC = parseNumber(Edit6.text());
    Edit5.setText(numberText(columnsABC));
    Edit6.setText(numberText(columnsDE));
}

void TForm1::N6Click() {
    clearFrameTable();
}

} // namespace zarvo
