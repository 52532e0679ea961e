// What one calculation of the task commands gives, every number as the
// window's text for it (core/number_text.h), grouped as the output prints it.
#pragma once

#include "core/rounding.h"
#include "schemes/scheme_catalogue.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo::cli {

// A named result: "qp", "e/2", "F".
struct NamedText {
    std::string_view name;
    std::string text;
};
using NamedTexts = std::vector<NamedText>;

// The results of one internal pressure coefficient (a canopy has one run
// and no cpi).
struct CpiResult {
    std::string cpi;  // empty for a canopy
    NamedTexts w;     // the zones' net pressure [kN/m2]
    NamedTexts loads; // the line loads on one frame [kN/m]
};

struct CaseResult {
    const schemes::Scheme* scheme = nullptr;
    Rounding rounding = Rounding::Steps; // how the numbers were rounded
    std::string roof;
    int wind = 0;
    std::string table;    // the coefficient workbook read
    std::string eavesRow; // a flat roof's row label in that workbook
    NamedTexts site;      // qb0, vb0, terrain, z0, kr, zmin, cdir, cseason, town
    NamedTexts peak;      // the qp chain at the reference height z
    NamedTexts extents;   // the plan sides, e and its parts, the zones' extents
    // alpha, h/d, the loaded area (a building) or the blockage (a canopy),
    // then every zone's coefficient.
    NamedTexts cpe;
    NamedTexts force; // a canopy's cf and cf*qp
    // The bound rows of the interpolation (pitch, then five coefficients);
    // empty for the flat roof's picked row.
    std::vector<std::string> lower, upper;
    std::vector<CpiResult> cpis;
    // The program's message when the calculation stopped; the results up to
    // that step stay.
    std::optional<std::string> failure;
};

} // namespace zarvo::cli
