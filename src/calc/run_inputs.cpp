#include "calc/run_inputs.h"

namespace zarvo::calc {

Opening openRun(const RunInputs& in, std::optional<double>& vb0, std::optional<double>& h) {
    vb0 = basicVelocity0(in.site.qb0.value());
    Opening opening{};
    opening.h = in.h.value();
    h = opening.h;
    opening.longSide = in.longSide.value();
    opening.shortSide = in.shortSide.value();
    opening.factors = readFactors(in.site);
    return opening;
}

} // namespace zarvo::calc
