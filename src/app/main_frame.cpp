// The frame command "III.За една рамка", the swap of the two column
// spacings and the frame table's "Изчисти".
#include "app/main_form.h"

#include "app/frame_form.h"
#include "core/number_text.h"
#include "core/numbers.h"
#include "frame/comparison_table.h"
#include "frame/frame_loads.h"

namespace zarvo {

void TForm1::BitBtn5Click() {
    frame::Spacings spacings;
    spacings.columnsDE = parseNumber(Edit5.text());
    spacings.columnsABC = parseNumber(Edit6.text());
    spacings.roofMembers = parseNumber(Edit7.text());
    frame::writeSpacings(StringGrid10, spacings, schemeIndex);
    frame::writeLineLoads(StringGrid10, schemeIndex);
    if (frameForm_ == nullptr) {
        return;
    }
    frame::fillComparisonTable(StringGrid10.texts(), RadioGroup3.index(), frameForm_->StringGrid10);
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
