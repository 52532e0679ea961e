#include "calc/peak_pressure.h"

#include <cmath>
#include <string>

namespace zarvo::calc {

SiteFactors readFactors(const Site& site) {
    const bool exact = site.rounding == Rounding::Exact;
    SiteFactors factors;
    factors.rounding = site.rounding;
    if (!exact) {
        factors.kr = site.kr.value();
    }
    factors.cdir = site.cdir.value();
    factors.cseason = site.cseason.value();
    factors.z0 = site.z0.value();
    factors.zmin = site.zmin.value();
    if (exact) {
        factors.kr = terrainFactor(factors.z0);
    }
    return factors;
}

SiteWind siteWind(double vb0, const SiteFactors& factors) {
    return {factors.kr, factors.z0, factors.zmin, basicVelocity(vb0, factors.cdir, factors.cseason),
            factors.rounding};
}

double basicVelocity0(double qb0, Rounding rounding) {
    return roundStep(40.0 * squareRoot(qb0), 2, rounding);
}

double terrainFactor(double z0) {
    constexpr Ext kReferenceLength = 0.05; // z0,II
    const Ext ratio = divide(z0, kReferenceLength);
    if (ratio < 0) {
        throw MathError(std::string(kInvalidOperation));
    }
    return toDouble(0.19L * std::pow(ratio, 0.07L));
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

double roughnessFactor(double kr, Ext logRatio, int decimals, Rounding rounding) {
    return roundStep(kr * logRatio, decimals, rounding);
}

double turbulenceIntensity(double kI, double co, Ext logRatio, int decimals, Rounding rounding) {
    return roundStep(divide(kI, co * logRatio), decimals, rounding);
}

double basicPressure(double vb, int decimals, Rounding rounding) {
    const Ext v = vb;
    // 10 m/s gives 0.0625, an exact half, 0.062 at 3 decimals.
    return roundQuotientStep(0.625 * v * v, 1000, decimals, rounding);
}

double exposureFactor(double co, double cr, double Iv, int decimals, Rounding rounding) {
    const Ext o = co;
    const Ext r = cr;
    return roundStep(o * o * (r * r) * (1.0 + 7.0 * static_cast<Ext>(Iv)), decimals, rounding);
}

double peakPressure(double ce, double qb, int decimals, Rounding rounding) {
    return roundStep(static_cast<Ext>(ce) * qb, decimals, rounding);
}

void exposureAt(const SiteWind& wind, double z, int decimals, PeakPressure& out) {
    const Ext logRatio = logHeightRatio(z, wind.z0);
    out.cr = roughnessFactor(wind.kr, logRatio, decimals, wind.rounding);
    out.Iv =
        turbulenceIntensity(kTurbulenceFactor, kOrographyFactor, logRatio, decimals, wind.rounding);
    out.qb = basicPressure(wind.vb, decimals, wind.rounding);
    out.ce = exposureFactor(kOrographyFactor, *out.cr, *out.Iv, decimals, wind.rounding);
}

void peakPressureAt(const SiteWind& wind, double z, int decimals, PeakPressure& out) {
    exposureAt(wind, z, decimals, out);
    out.qp = peakPressure(*out.ce, *out.qb, decimals, wind.rounding);
}

} // namespace zarvo::calc
