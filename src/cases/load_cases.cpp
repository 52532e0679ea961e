#include "cases/load_cases.h"

#include "cases/case_service.h"
#include "core/number_text.h"
#include "core/numbers.h"
#include "frame/frame_loads.h"
#include "schemes/table_choice.h"

#include <algorithm>
#include <tuple>

namespace zarvo::cases {

namespace {

// The flat roof's table rows from row 2, two a kind of eaves: zone I at
// +0.2, then at -0.2.
constexpr std::size_t kFirstFlatRow = 2;
constexpr int kMinItem = 0;
constexpr int kMaxItem = 1;

struct PlannedCase {
    std::string name;
    std::string variant;
    CaseInput input;
};

std::string signedText(std::string_view value) {
    std::string text;
    if (!value.starts_with('-')) {
        text.push_back('+');
    }
    text.append(value);
    return text;
}

std::string minMax(int item) {
    return item == kMinItem ? "мин" : "макс";
}

std::string direction(int wind) {
    return "θ = " + std::to_string(wind) + "°";
}

// Each planned case once for every internal pressure, in the order of the pair.
void addWithBothCpi(std::vector<PlannedCase>& planned, const std::string& name,
                    const std::string& variant, CaseInput input) {
    for (const std::string_view cpi : kInternalPressures) {
        input.cpi = std::string(cpi);
        planned.push_back({name + ", cpi = " + signedText(cpi), variant, input});
    }
}

CaseInput atWind(const CaseInput& building, int wind, RoofCoefficients coefficients) {
    CaseInput c = building;
    c.wind = wind;
    c.coefficients = std::move(coefficients);
    return c;
}

std::vector<PlannedCase> flatRoofCases(const CaseInput& b) {
    std::vector<PlannedCase> planned;
    const auto* picked = std::get_if<FlatRoofRow>(&b.coefficients);
    if (picked == nullptr) {
        // No row chosen: the first case stops with the scheme's message.
        addWithBothCpi(planned, direction(0), "", atWind(b, 0, TablesAtPitch{}));
        return planned;
    }
    const std::size_t first =
        picked->row < kFirstFlatRow ? picked->row : picked->row - (picked->row - kFirstFlatRow) % 2;
    for (const int wind : {0, 90}) {
        for (const bool minus : {false, true}) {
            const std::string sign = minus ? "-0.2" : "+0.2";
            addWithBothCpi(planned, direction(wind) + ", I = " + sign, minus ? "I-" : "I+",
                           atWind(b, wind, FlatRoofRow{first + (minus ? 1 : 0)}));
        }
    }
    return planned;
}

std::vector<PlannedCase> duopitchCases(const CaseInput& b) {
    std::vector<PlannedCase> planned;
    for (const int fgh : {kMinItem, kMaxItem}) {
        for (const int ij : {kMinItem, kMaxItem}) {
            const std::string variant = std::string(fgh == kMinItem ? "min" : "max") + "/" +
                                        (ij == kMinItem ? "min" : "max");
            addWithBothCpi(planned, direction(0) + ", F/G/H " + minMax(fgh) + ", I/J " + minMax(ij),
                           variant, atWind(b, 0, TablesAtPitch{fgh, ij}));
        }
    }
    addWithBothCpi(planned, direction(90), "", atWind(b, 90, TablesAtPitch{}));
    return planned;
}

std::vector<PlannedCase> monopitchCases(const CaseInput& b) {
    std::vector<PlannedCase> planned;
    for (const int item : {kMinItem, kMaxItem}) {
        addWithBothCpi(planned, direction(0) + ", " + minMax(item),
                       item == kMinItem ? "min" : "max", atWind(b, 0, TablesAtPitch{item, item}));
    }
    addWithBothCpi(planned, direction(180), "", atWind(b, 180, TablesAtPitch{}));
    addWithBothCpi(planned, direction(90), "", atWind(b, 90, TablesAtPitch{}));
    return planned;
}

std::vector<PlannedCase> canopyCases(const CaseInput& b) {
    std::vector<PlannedCase> planned;
    CaseInput downward = atWind(b, 0, TablesAtPitch{});
    downward.blockageItem = 0;
    downward.cpi.clear();
    planned.push_back({"cp,net макс", "max", downward});
    // "fi max" names no φ: the upward rows of both ends.
    std::vector<int> items;
    if (b.blockageItem == 0) {
        items = {schemes::kNoBlockageItem, schemes::kFullBlockageItem};
    } else {
        items = {b.blockageItem};
    }
    for (const int item : items) {
        CaseInput upward = downward;
        upward.blockageItem = item;
        const std::string phi = item == schemes::kBlockageFieldItem
                                    ? numberText(parseNumber(b.blockage))
                                    : numberText(*schemes::itemBlockage(item));
        planned.push_back({"cp,net мин, φ = " + phi, "min", upward});
    }
    return planned;
}

std::vector<PlannedCase> plannedCases(const CaseInput& b) {
    if (b.roof == "flat") {
        return flatRoofCases(b);
    }
    if (b.roof == "duopitch") {
        return duopitchCases(b);
    }
    if (b.roof == "monopitch") {
        return monopitchCases(b);
    }
    return canopyCases(b);
}

// Every zone of the case with its coefficient, pressure and line load.
std::vector<ZoneValue> zoneValues(const CaseResult& r) {
    const schemes::Scheme& scheme = *r.scheme;
    const std::vector<double> w = r.pressures();
    std::vector<ZoneValue> zones;
    const bool building = scheme.kind == schemes::SchemeKind::Building;
    for (std::size_t i = 0; i < w.size(); ++i) {
        ZoneValue z{static_cast<char>('A' + i), 0, w[i], std::nullopt};
        if (!building) {
            z.cpe = r.roofCoefficient(i + 1);
        } else if (i == 3) {
            z.cpe = r.building->wallCoefficients->windward;
        } else if (i == 4) {
            z.cpe = r.building->wallCoefficients->leeward;
        } else if (i < calc::kWallCoefCount) {
            z.cpe = r.wallCoefficient(i);
        } else {
            z.cpe = r.roofCoefficient(i - calc::kWallCoefCount + 1);
        }
        zones.push_back(z);
    }
    for (std::size_t k = 0; k < r.lineLoads.size(); ++k) {
        const std::size_t zone = scheme.frameRows[k].row - frame::kFirstZoneRow;
        if (zone < zones.size()) {
            zones[zone].load = r.lineLoads[k];
        }
    }
    return zones;
}

using CoefficientKey = std::tuple<int, std::string, std::vector<std::pair<char, double>>>;

CoefficientKey keyOf(const LoadCase& c) {
    std::vector<std::pair<char, double>> cpe;
    for (const ZoneValue& z : c.zones) {
        cpe.emplace_back(z.zone, z.cpe);
    }
    return {c.wind, c.cpi, cpe};
}

void widenEnvelope(std::vector<EnvelopeRow>& envelope, const std::vector<ZoneValue>& zones,
                   const std::string& name) {
    for (const ZoneValue& z : zones) {
        auto row = std::find_if(envelope.begin(), envelope.end(),
                                [&](const EnvelopeRow& e) { return e.zone == z.zone; });
        if (row == envelope.end()) {
            envelope.push_back({z.zone, z.w, name, z.w, name});
            continue;
        }
        if (z.w > row->max) {
            row->max = z.w;
            row->maxCase = name;
        }
        if (z.w < row->min) {
            row->min = z.w;
            row->minCase = name;
        }
    }
}

} // namespace

LoadCaseSet loadCases(const CaseInput& building, TableSource& tables) {
    LoadCaseSet set;
    set.rounding = building.rounding;
    std::vector<std::vector<ZoneValue>> plain; // the zones without correlation
    for (const PlannedCase& plan : plannedCases(building)) {
        LoadCase c;
        c.name = plan.name;
        c.wind = plan.input.wind;
        c.variant = plan.variant;
        c.cpi = plan.input.cpi;
        c.input = plan.input;
        c.result = runCase(plan.input, tables);
        const std::optional<calc::RunError>& failure =
            c.result.failure ? c.result.failure : c.result.loadsFailure;
        if (failure) {
            return {{}, {}, {}, failure, c.result.missingRoofRow, building.rounding};
        }
        c.zones = zoneValues(c.result);
        if (c.result.canopy) {
            c.cf = c.result.cf;
            c.cfqp = c.result.canopy->forcePressure;
        }
        if (building.correlation && c.result.building) {
            const auto& r = *c.result.building;
            const bool noted = std::any_of(set.correlation.begin(), set.correlation.end(),
                                           [&](const auto& n) { return n.wind == c.wind; });
            if (!noted) {
                set.correlation.push_back({c.wind, *r.heightDepthRatio, *r.correlationFactor});
            }
            CaseInput uncorrelated = plan.input;
            uncorrelated.correlation = false;
            plain.push_back(zoneValues(runCase(uncorrelated, tables)));
        } else {
            plain.push_back(c.zones);
        }
        widenEnvelope(set.envelope, plain.back(), c.name);
        const CoefficientKey key = keyOf(c);
        const bool repeated = std::any_of(set.cases.begin(), set.cases.end(),
                                          [&](const LoadCase& e) { return keyOf(e) == key; });
        if (!repeated) {
            set.cases.push_back(std::move(c));
        }
    }
    return set;
}

} // namespace zarvo::cases
