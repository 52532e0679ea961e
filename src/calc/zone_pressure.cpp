#include "calc/zone_pressure.h"

#include "core/numbers.h"

namespace zarvo::calc {

double netPressure(double cpe, double cpi, double qp, int decimals) {
    return roundTo((static_cast<Ext>(cpe) - cpi) * qp, decimals);
}

double canopyPressure(double qp, double cpNet) {
    return roundTo(static_cast<Ext>(qp) * cpNet, kZoneDecimals);
}

} // namespace zarvo::calc
