// What the fields of a scheme page show, and the values a page is given to
// show: a zone's net pressure by the zone's letter, a canopy's cf·qp, or
// one of the dimensions the sketches draw. Free of Qt: the case service
// makes the values, the window and the report hand them to the drawings.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

namespace zarvo::drawings {

// A zone pressure in kN/m² (shown uncoloured) or a distance in metres (shown
// sky blue), as the window's colour legend says.
enum class ValueKind { Pressure, Distance };

// The dimensions of the sketches.
enum class Dimension : std::uint8_t {
    B,               // the crosswind width b
    D,               // the along-wind depth d
    E,               // e = min(b, 2h)
    HalfOfE,         // e/2
    QuarterOfE,      // e/4
    TenthOfE,        // e/10
    MiddleZoneWidth, // b − e/2, the roof zone G between the corners
    EdgeStripB,      // b/10, a canopy's edge strips B
    EdgeStripD,      // d/10, a canopy's edge strip C
    RidgeStrip,      // d/5, the duopitch canopy's ridge strip D
    WallZoneA,       // the side wall's zone A (e/5)
    WallZoneB,       // zone B (4e/5), where the wall has it
    WallZoneC,       // zone C (d − e), where the wall has it
    Height,          // the height h, on the side wall's elevation
};

// The dimension as a sketch or a table labels it.
constexpr std::string_view dimensionLabel(Dimension dimension) {
    switch (dimension) {
    case Dimension::B:
        return "b";
    case Dimension::D:
        return "d";
    case Dimension::E:
        return "e";
    case Dimension::HalfOfE:
        return "e/2";
    case Dimension::QuarterOfE:
        return "e/4";
    case Dimension::TenthOfE:
        return "e/10";
    case Dimension::MiddleZoneWidth:
        return "b − e/2";
    case Dimension::EdgeStripB:
        return "b/10";
    case Dimension::EdgeStripD:
        return "d/10";
    case Dimension::RidgeStrip:
        return "d/5";
    case Dimension::WallZoneA:
        return "e/5";
    case Dimension::WallZoneB:
        return "4e/5";
    case Dimension::WallZoneC:
        return "d − e";
    case Dimension::Height:
        return "h";
    }
    return {};
}

// What one field of a page shows.
struct SpotKey {
    enum class What : std::uint8_t { ZonePressure, ForcePressure, Distance };

    What what;
    char zone;           // a zone pressure's letter: walls A-E, roof F-J, canopy A-D
    Dimension dimension; // a distance's dimension

    static constexpr SpotKey pressure(char zoneLetter) {
        return {What::ZonePressure, zoneLetter, Dimension::B};
    }
    // cf·qp, the canopy's overall force per unit area.
    static constexpr SpotKey forcePressure() { return {What::ForcePressure, 0, Dimension::B}; }
    static constexpr SpotKey distance(Dimension of) { return {What::Distance, 0, of}; }

    constexpr ValueKind kind() const {
        return what == What::Distance ? ValueKind::Distance : ValueKind::Pressure;
    }
    friend constexpr bool operator==(const SpotKey&, const SpotKey&) = default;
    // The order of a map's keys.
    friend constexpr bool operator<(const SpotKey& a, const SpotKey& b) {
        return std::tie(a.what, a.zone, a.dimension) < std::tie(b.what, b.zone, b.dimension);
    }
};

// A value as a field shows it: its text, already formatted, and its kind.
struct ShownValue {
    std::string text;
    ValueKind kind;

    friend bool operator==(const ShownValue&, const ShownValue&) = default;
};

// The values a page is given; a spot without a value stays empty.
using PageValues = std::map<SpotKey, ShownValue>;

} // namespace zarvo::drawings
