// The model of the two-point linear interpolation calculator: x1, x and x2
// on the left, the value at x1, the result and the value at x2 on the right.
#pragma once

#include "app/interpolation_names.h"
#include "core/components.h"
#include "core/form.h"

namespace zarvo {

class InterpolationWindowModel : public Form {
public:
    InterpolationWindowModel() : Form(interpolation_names::window) {}

    // "Calculation": out1 = y4 + (y2 - y1) * (y5 - y4) / (y3 - y1), not
    // rounded; outside [y1, y3] it extrapolates.
    void calculate();

    TextField x1Field{*this, interpolation_names::x1Field, "10"};               // x1
    TextField xField{*this, interpolation_names::xField, "20"};                 // x
    TextField x2Field{*this, interpolation_names::x2Field, "30"};               // x2
    TextField valueAtX1Field{*this, interpolation_names::valueAtX1Field, "5"};  // value at x1
    TextField valueAtXField{*this, interpolation_names::valueAtXField};         // value at x
    TextField valueAtX2Field{*this, interpolation_names::valueAtX2Field, "15"}; // value at x2
};

} // namespace zarvo
