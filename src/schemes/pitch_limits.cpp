#include "schemes/pitch_limits.h"

#include "core/errors.h"
#include "core/number_text.h"
#include "core/numbers.h"
#include "schemes/roof_interpolation.h"

#include <cmath>

namespace zarvo::schemes {

namespace {

bool isDuopitch(SchemeId id) {
    return id == SchemeId::Duopitch0 || id == SchemeId::Duopitch90;
}

bool isMonopitch(SchemeId id) {
    return id == SchemeId::Monopitch0 || id == SchemeId::Monopitch180 ||
           id == SchemeId::Monopitch90;
}

// The smallest table the interpolation finds a bound in: two headings,
// two data rows and the source line.
constexpr std::size_t kShortestTable = kFirstDataRow + 3;

} // namespace

std::string flatRoofMessage(const Scheme& scheme) {
    const Scheme& flat = schemeOf(scheme.direction == WindDirection::Deg0 ? SchemeId::FlatRoof0
                                                                          : SchemeId::FlatRoof90);
    return "При |α| < 5° покривът се изчислява като плосък: изберете „" +
           std::string(flat.caption) + "“";
}

void checkPitchedRoof(const Scheme& scheme, double alpha) {
    const bool flat = (isDuopitch(scheme.id) && std::fabs(alpha) < kFlatPitch) ||
                      (isMonopitch(scheme.id) && alpha < kFlatPitch);
    if (flat) {
        throw UserError(flatRoofMessage(scheme));
    }
}

void checkTablePitch(const CoefficientTable& table, double alpha) {
    if (table.rows() < kShortestTable) {
        return;
    }
    const double first = table.whole(kAngleColumn, kFirstDataRow);
    const double last = table.number(kAngleColumn, table.rows() - 2);
    if (!(alpha >= first && alpha <= last)) {
        throw UserError("Таблицата е за α от " + numberText(first) + "° до " + numberText(last) +
                        "°");
    }
}

void checkInterpolationPitch(const Scheme& scheme, const CoefficientTable& table, double alpha) {
    if (scheme.id == SchemeId::FlatRoof0 || scheme.id == SchemeId::FlatRoof90) {
        return;
    }
    checkPitchedRoof(scheme, alpha);
    checkTablePitch(table, alpha);
}

} // namespace zarvo::schemes
