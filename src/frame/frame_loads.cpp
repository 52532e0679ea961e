#include "frame/frame_loads.h"

#include "calc/input_limits.h"
#include "core/numbers.h"

namespace zarvo::frame {

double Spacings::of(Spacing spacing) const {
    switch (spacing) {
    case Spacing::ColumnsDE:
        return columnsDE;
    case Spacing::ColumnsABC:
        return columnsABC;
    case Spacing::RoofMembers:
        return roofMembers;
    }
    return 0;
}

namespace {

double spacingOf(std::string_view text, const calc::Limit& limit) {
    const double spacing = parseNumber(text);
    calc::checkLimit(spacing, limit);
    return spacing;
}

} // namespace

Spacings readSpacings(std::string_view columnsDE, std::string_view columnsABC,
                      std::string_view roofMembers) {
    Spacings spacings;
    spacings.columnsDE = spacingOf(columnsDE, calc::kSpacingDELimit);
    spacings.columnsABC = spacingOf(columnsABC, calc::kSpacingABCLimit);
    spacings.roofMembers = spacingOf(roofMembers, calc::kSpacingFJLimit);
    return spacings;
}

double lineLoad(double pressure, double spacing) {
    return toDouble(Ext(pressure) * Ext(spacing));
}

LineLoads lineLoads(std::span<const FrameRow> rows,
                    std::span<const calc::Input, kZoneRowCount> pressures,
                    const Spacings& spacings) {
    LineLoads result;
    result.failure = calc::stopAtFailure([&] {
        for (const FrameRow& row : rows) {
            const double pressure = pressures[row.row - kFirstZoneRow].value();
            result.loads.push_back(lineLoad(pressure, spacings.of(row.spacing)));
        }
    });
    return result;
}

} // namespace zarvo::frame
