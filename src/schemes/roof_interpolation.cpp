#include "schemes/roof_interpolation.h"

#include "core/numbers.h"

namespace zarvo::schemes {

double interpolateCoefficient(double alpha, double upperAngle, double upperValue, double lowerAngle,
                              double lowerValue, Rounding rounding) {
    const Ext rise = (Ext(alpha) - Ext(upperAngle)) * (Ext(lowerValue) - Ext(upperValue));
    const Ext run = Ext(lowerAngle) - Ext(upperAngle);
    return roundStep(divide(rise, run) + Ext(upperValue), 2, rounding);
}

void forEachRowAtOrBelow(const CoefficientTable& table, double alpha,
                         const std::function<void(std::size_t row)>& visit) {
    // q < R - 2, written so that it cannot wrap below zero for R < 2.
    for (std::size_t q = kFirstDataRow; q + 2 < table.rows(); ++q) {
        const int angle = table.whole(kAngleColumn, q);
        if (static_cast<double>(angle) <= alpha) {
            visit(q);
        }
    }
}

} // namespace zarvo::schemes
