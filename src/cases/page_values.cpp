#include "cases/page_values.h"

#include "core/number_text.h"

#include <optional>
#include <utility>

namespace zarvo::cases {

namespace {

using drawings::Dimension;
using drawings::SpotKey;
using drawings::ValueKind;

class ValueSet {
public:
    explicit ValueSet(Rounding rounding) : rounding_(rounding) {}

    void distance(Dimension dimension, double value) {
        values_.insert_or_assign(SpotKey::distance(dimension),
                                 drawings::ShownValue{numberText(value), ValueKind::Distance});
    }
    void distance(Dimension dimension, const std::optional<double>& value) {
        if (value) {
            distance(dimension, *value);
        }
    }
    void pressure(SpotKey key, double value) {
        values_.insert_or_assign(
            key,
            drawings::ShownValue{shownText(value, Shown::Result, rounding_), ValueKind::Pressure});
    }
    drawings::PageValues take() { return std::move(values_); }

private:
    Rounding rounding_;
    drawings::PageValues values_;
};

char zoneLetter(std::size_t zone) {
    return static_cast<char>('A' + zone);
}

void addBuilding(ValueSet& out, const calc::BuildingResult& r, const schemes::Scheme& scheme) {
    if (r.sides) {
        out.distance(Dimension::B, r.sides->b);
        out.distance(Dimension::D, r.sides->d);
    }
    if (r.e) {
        out.distance(Dimension::E, r.e->e);
        out.distance(Dimension::HalfOfE, r.e->half);
        out.distance(Dimension::QuarterOfE, r.e->quarter);
        out.distance(Dimension::TenthOfE, r.e->tenth);
    }
    out.distance(Dimension::MiddleZoneWidth, r.middleZoneWidth);
    if (r.walls) {
        out.distance(Dimension::WallZoneA, r.walls->a);
        out.distance(Dimension::WallZoneB, r.walls->b);
        out.distance(Dimension::WallZoneC, r.walls->c);
    }
    if (!r.pressures) {
        return;
    }
    const calc::ZonePressures& w = *r.pressures;
    out.pressure(SpotKey::pressure('A'), w.w[static_cast<std::size_t>(calc::Zone::A)]);
    if (r.walls && r.walls->b) {
        out.pressure(SpotKey::pressure('B'), w.w[static_cast<std::size_t>(calc::Zone::B)]);
    }
    if (r.walls && r.walls->c) {
        out.pressure(SpotKey::pressure('C'), w.w[static_cast<std::size_t>(calc::Zone::C)]);
    }
    out.pressure(SpotKey::pressure('E'), w.w[static_cast<std::size_t>(calc::Zone::E)]);
    for (std::size_t zone = calc::kFirstRoofZone; zone < calc::kFirstRoofZone + scheme.roofZones;
         ++zone) {
        out.pressure(SpotKey::pressure(zoneLetter(zone)), w.w[zone]);
    }
}

// A canopy's zone D is its ridge strip.
constexpr std::size_t kCanopyRidgeZone = 3;

void addCanopy(ValueSet& out, const calc::CanopyResult& r, const schemes::Scheme& scheme) {
    if (r.plan) {
        out.distance(Dimension::B, r.plan->b);
        out.distance(Dimension::EdgeStripB, r.plan->bStrip);
        out.distance(Dimension::D, r.plan->d);
        out.distance(Dimension::EdgeStripD, r.plan->dStrip);
        if (scheme.roofZones > kCanopyRidgeZone) {
            out.distance(Dimension::RidgeStrip, r.plan->ridgeStrip);
        }
    }
    if (r.pressures) {
        for (std::size_t zone = 0; zone < scheme.roofZones; ++zone) {
            out.pressure(SpotKey::pressure(zoneLetter(zone)), (*r.pressures)[zone]);
        }
    }
    if (r.forcePressure) {
        out.pressure(SpotKey::forcePressure(), *r.forcePressure);
    }
}

} // namespace

drawings::PageValues pageValues(const CaseResult& result) {
    ValueSet out(result.rounding);
    if (result.scheme != nullptr && result.building) {
        addBuilding(out, *result.building, *result.scheme);
    }
    if (result.scheme != nullptr && result.canopy) {
        addCanopy(out, *result.canopy, *result.scheme);
    }
    return out.take();
}

} // namespace zarvo::cases
