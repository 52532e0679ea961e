// The model of the two-point linear interpolation calculator: x1, x and x2
// on the left, the value at x1, the result and the value at x2 on the right.
#pragma once

#include "core/components.h"
#include "core/form.h"

namespace zarvo {

class TInterpol_Form : public Form {
public:
    TInterpol_Form() : Form("TInterpol_Form") {}

    // "Calculation": out1 = y4 + (y2 - y1) * (y5 - y4) / (y3 - y1), not
    // rounded; outside [y1, y3] it extrapolates.
    void Run1_BitBtnClick();

    TextField y1_Edit{*this, "y1_Edit", "10"}; // x1
    TextField y2_Edit{*this, "y2_Edit", "20"}; // x
    TextField y3_Edit{*this, "y3_Edit", "30"}; // x2
    TextField y4_Edit{*this, "y4_Edit", "5"};  // value at x1
    TextField out1_Edit{*this, "out1_Edit"};   // value at x
    TextField y5_Edit{*this, "y5_Edit", "15"}; // value at x2
};

} // namespace zarvo
