#include "core/rounding.h"

namespace zarvo {

std::string_view roundingName(Rounding rounding) {
    return rounding == Rounding::Exact ? "exact" : "steps";
}

double roundStep(Ext value, int decimals, Rounding rounding) {
    return rounding == Rounding::Exact ? toDouble(value) : roundTo(value, decimals);
}

double roundQuotientStep(Ext dividend, Ext divisor, int decimals, Rounding rounding) {
    return rounding == Rounding::Exact ? toDouble(divide(dividend, divisor))
                                       : roundQuotientTo(dividend, divisor, decimals);
}

double shownValue(double value, int decimals, Rounding rounding) {
    return rounding == Rounding::Exact ? roundTo(value, decimals) : value;
}

} // namespace zarvo
