// The load cases EN 1991-1-4 asks for one building or canopy, each a case
// of the case service: both wind directions (a monopitch roof also 180°),
// the tables' "Min" and "Max" rows and their combinations, a flat roof's
// zone I with both signs, both internal pressures; a canopy's downward and
// upward rows. Then the envelope per zone over all of them.
#pragma once

#include "cases/case_input.h"
#include "cases/case_result.h"
#include "cases/table_source.h"

#include <optional>
#include <string>
#include <vector>

namespace zarvo::cases {

// The two internal pressure coefficients of EN 7.2.9(6), note 2, as the
// window's cpi field writes them.
inline constexpr std::array<std::string_view, 2> kInternalPressures{"0.2", "-0.3"};

struct ZoneValue {
    char zone;  // 'A' to 'J'
    double cpe; // the coefficient the case used (f · cpe for D and E with correlation)
    double w;   // net pressure [kN/m²]
    std::optional<double> load; // the line load on one frame [kN/m], where the frame has the zone
};

struct LoadCase {
    std::string name;    // "θ = 0°, F/G/H мин, I/J макс, cpi = +0.2"
    int wind = 0;        // 0, 90 or 180
    std::string variant; // "min/max", "min", "I+", "max", ... or "" where a direction has one table
    std::string cpi;     // the cpi field's text; "" for a canopy
    std::vector<ZoneValue> zones;
    std::optional<double> cf, cfqp; // a canopy's cf and cf · qp
    CaseInput input;                // what the case service ran
    CaseResult result;
};

// Per zone over every case: the largest and the smallest w, each with the
// first case in the set's order that gives it.
struct EnvelopeRow {
    char zone;
    double max;
    std::string maxCase;
    double min;
    std::string minCase;
};

// The lack-of-correlation factor of one wind direction.
struct CorrelationNote {
    int wind;
    double heightDepthRatio; // unrounded
    double f;
};

struct LoadCaseSet {
    std::vector<LoadCase> cases;
    std::vector<EnvelopeRow> envelope;
    std::vector<CorrelationNote> correlation; // empty without correlation
    // The first case's failure: the set is then empty.
    std::optional<calc::RunError> failure;
    // The first case stopped because no coefficient row was chosen: the
    // failure is the scheme's message, which the window shows as a message.
    bool missingRoofRow = false;
    // How every case of the set rounded.
    Rounding rounding = Rounding::Steps;
};

// The set for the building of `building`: its roof form, site, plan,
// pitch, loaded area or blockage, a flat roof's chosen row (either row of
// a pair gives both signs of zone I), spacings, correlation and rounding.
// Its wind, cpi and coefficient choice other than the flat roof's row are
// decided by the set.
LoadCaseSet loadCases(const CaseInput& building, TableSource& tables);

} // namespace zarvo::cases
