// The scale of a chart axis that starts at 0 and runs in equal round steps,
// and the rule that fits the wind-profile chart's pressure axis to the
// largest pressure shown. Free of Qt, so that the rule stands on its own.
#pragma once

namespace zarvo::ui {

struct AxisScale {
    int steps = 10;   // major steps from 0 to the maximum
    int mantissa = 1; // a step is mantissa x 10^exponent, mantissa 1, 2 or 5
    int exponent = -1;
    int minorSteps = 1; // parts of a major step marked by minor grid lines

    // The value of major tick `i` (0 to `steps`), the nearest double to the
    // decimal value, so that its text is as short as the value.
    double tick(int i) const;
    double step() const { return tick(1); }
    double max() const { return tick(steps); }
};

// From 0 to the next round step past `largest`: a step of 1, 2 or 5 times a
// power of ten, so that the axis has four to ten steps. Nothing positive to
// show (an empty chart) gives 0 to 1.
AxisScale pressureScale(double largest);

} // namespace zarvo::ui
