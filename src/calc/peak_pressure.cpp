#include "calc/peak_pressure.h"

#include <string>

namespace zarvo::calc {

double basicVelocity0(double qb0) {
    return roundTo(40.0 * squareRoot(qb0), 2);
}

double basicVelocity(double vb0, double cdir, double cseason) {
    return toDouble(static_cast<Ext>(vb0) * cdir * cseason);
}

double profileHeight(double ze, double zmin) {
    return ze <= zmin ? zmin : ze;
}

Ext logHeightRatio(double z, double z0) {
    const double ratio = toDouble(divide(z, z0));
    // The logarithm of 0 is an invalid operation here as well, like that of a
    // negative ratio: the height lies outside the profile.
    if (!(ratio > 0)) {
        throw MathError(std::string(kInvalidOperation));
    }
    return naturalLog(ratio);
}

double roughnessFactor(double kr, Ext logRatio) {
    return roundTo(kr * logRatio, 2);
}

double turbulenceIntensity(double kI, double co, Ext logRatio) {
    return roundTo(divide(kI, co * logRatio), 2);
}

double basicPressure(double vb) {
    const Ext v = vb;
    return roundQuotientTo(0.625 * v * v, 1000, 2);
}

double exposureFactor(double co, double cr, double Iv) {
    const Ext o = co;
    const Ext r = cr;
    return roundTo(o * o * (r * r) * (1.0 + 7.0 * static_cast<Ext>(Iv)), 2);
}

double peakPressure(double ce, double qb) {
    return roundTo(static_cast<Ext>(ce) * qb, 2);
}

} // namespace zarvo::calc
