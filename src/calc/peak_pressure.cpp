#include "calc/peak_pressure.h"

#include <cmath>
#include <string>

namespace zarvo::calc {

SiteFactors readFactors(const Site& site) {
    SiteFactors factors;
    factors.kr = site.kr.value();
    factors.cdir = site.cdir.value();
    factors.cseason = site.cseason.value();
    factors.z0 = site.z0.value();
    factors.zmin = site.zmin.value();
    return factors;
}

SiteWind siteWind(double vb0, const SiteFactors& factors) {
    return {factors.kr, factors.z0, factors.zmin,
            basicVelocity(vb0, factors.cdir, factors.cseason)};
}

double basicVelocity0(double qb0) {
    return roundTo(40.0 * squareRoot(qb0), 2);
}

double basicVelocity(double vb0, double cdir, double cseason) {
    return toDouble(static_cast<Ext>(vb0) * cdir * cseason);
}

double profileHeight(double ze, double zmin) {
    return ze <= zmin ? zmin : ze;
}

double profileTableHeight(double height, double zmin) {
    return height <= zmin ? std::trunc(zmin) : height;
}

Ext logHeightRatio(double z, double z0) {
    // The ratio is stored as a double before the logarithm, as every value
    // passed to ln is.
    const double ratio = toDouble(divide(z, z0));
    // The logarithm of 0 is an invalid operation here as well, like that of a
    // negative ratio: the height lies outside the profile.
    if (!(ratio > 0)) {
        throw MathError(std::string(kInvalidOperation));
    }
    return naturalLog(ratio);
}

double roughnessFactor(double kr, Ext logRatio, int decimals) {
    return roundTo(kr * logRatio, decimals);
}

double turbulenceIntensity(double kI, double co, Ext logRatio, int decimals) {
    return roundTo(divide(kI, co * logRatio), decimals);
}

double basicPressure(double vb, int decimals) {
    const Ext v = vb;
    // 10 m/s gives 0.0625, an exact half, 0.062 at 3 decimals.
    return roundQuotientTo(0.625 * v * v, 1000, decimals);
}

double exposureFactor(double co, double cr, double Iv, int decimals) {
    const Ext o = co;
    const Ext r = cr;
    return roundTo(o * o * (r * r) * (1.0 + 7.0 * static_cast<Ext>(Iv)), decimals);
}

double peakPressure(double ce, double qb, int decimals) {
    return roundTo(static_cast<Ext>(ce) * qb, decimals);
}

void exposureAt(const SiteWind& wind, double z, int decimals, PeakPressure& out) {
    const Ext logRatio = logHeightRatio(z, wind.z0);
    out.cr = roughnessFactor(wind.kr, logRatio, decimals);
    out.Iv = turbulenceIntensity(kTurbulenceFactor, kOrographyFactor, logRatio, decimals);
    out.qb = basicPressure(wind.vb, decimals);
    out.ce = exposureFactor(kOrographyFactor, *out.cr, *out.Iv, decimals);
}

void peakPressureAt(const SiteWind& wind, double z, int decimals, PeakPressure& out) {
    exposureAt(wind, z, decimals, out);
    out.qp = peakPressure(*out.ce, *out.qb, decimals);
}

} // namespace zarvo::calc
