// The two ways a calculation rounds. By steps (the default) every factor of
// the peak velocity pressure chain and every coefficient and pressure after
// it is rounded to the decimals its table shows before the next step uses
// it. Exact keeps every value as computed, in extended precision, and
// rounds only what is shown, once, at the end.
#pragma once

#include "core/numbers.h"

#include <string_view>

namespace zarvo {

enum class Rounding { Steps, Exact };

// "steps" or "exact", as the command line's output names the mode.
std::string_view roundingName(Rounding rounding);

// A step's value: rounded to `decimals` by steps, the value itself in exact.
inline double roundStep(Ext value, int decimals, Rounding rounding) {
    return rounding == Rounding::Exact ? toDouble(value) : roundTo(value, decimals);
}
// dividend / divisor as roundQuotientTo rounds it by steps, unrounded in exact.
inline double roundQuotientStep(Ext dividend, Ext divisor, int decimals, Rounding rounding) {
    return rounding == Rounding::Exact ? toDouble(divide(dividend, divisor))
                                       : roundQuotientTo(dividend, divisor, decimals);
}

// The decimals an exact value is shown with: vb,0 with 2, kr with 4, every
// other factor, coefficient, pressure and line load with 3.
inline constexpr int kShownVelocityDecimals = 2;
inline constexpr int kShownTerrainFactorDecimals = 4;
inline constexpr int kShownDecimals = 3;

// The value as it is shown: by steps as it stands (each step has rounded
// it already), in exact rounded once to `decimals`.
inline double shownValue(double value, int decimals, Rounding rounding) {
    return rounding == Rounding::Exact ? roundTo(value, decimals) : value;
}

} // namespace zarvo
