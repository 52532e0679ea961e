#include "app/interpolation_window_model.h"

#include "core/number_text.h"
#include "core/numbers.h"

namespace zarvo {

void InterpolationWindowModel::calculate() {
    const Ext x1 = parseNumber(x1Field.text());
    const Ext x = parseNumber(xField.text());
    const Ext x2 = parseNumber(x2Field.text());
    const Ext v1 = parseNumber(valueAtX1Field.text());
    const Ext v2 = parseNumber(valueAtX2Field.text());
    // x1 = x2 divides by zero (an invalid operation when v1 = v2 or x = x1
    // too); valueAtXField then keeps its text.
    const Ext value = v1 + divide((x - x1) * (v2 - v1), x2 - x1);
    valueAtXField.setText(numberText(toDouble(value)));
}

} // namespace zarvo
