#include "app/interpol_form.h"

#include "core/number_text.h"
#include "core/numbers.h"

namespace zarvo {

void TInterpol_Form::Run1_BitBtnClick() {
    const Ext x1 = parseNumber(y1_Edit.text());
    const Ext x = parseNumber(y2_Edit.text());
    const Ext x2 = parseNumber(y3_Edit.text());
    const Ext v1 = parseNumber(y4_Edit.text());
    const Ext v2 = parseNumber(y5_Edit.text());
    // x1 = x2 divides by zero (an invalid operation when v1 = v2 or x = x1
    // too); out1_Edit then keeps its text.
    const Ext value = v1 + divide((x - x1) * (v2 - v1), x2 - x1);
    out1_Edit.setText(numberText(toDouble(value)));
}

} // namespace zarvo
