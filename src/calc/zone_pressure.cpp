#include "calc/zone_pressure.h"

#include "core/numbers.h"

namespace zarvo::calc {

double netPressure(double cpe, double cpi, double qp, int decimals, Rounding rounding) {
    return roundStep((static_cast<Ext>(cpe) - cpi) * qp, decimals, rounding);
}

double canopyPressure(double qp, double cpNet, Rounding rounding) {
    return roundStep(static_cast<Ext>(qp) * cpNet, kZoneDecimals, rounding);
}

} // namespace zarvo::calc
