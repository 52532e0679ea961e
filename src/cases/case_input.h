// One case, described completely: the roof form and the wind direction,
// the site, the building, the loaded area or a canopy's blockage, where
// the roof coefficients come from, cpi, the frame spacings and the lack of
// correlation. Numbers are held as the texts a window's
// fields or a command line's options give, and read by the case service,
// which names the field of a text that is no number.
#pragma once

#include "core/rounding.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <variant>

namespace zarvo::cases {

// The roof coefficients by the automatic interpolation at the pitch: F, G
// and H from the table of one "Min"/"Max" item, I and J from the table of
// another (the load cases combine them; a window takes one item for both).
struct TablesAtPitch {
    int itemFGH = 0;
    int itemIJ = 0;
};

// A flat roof's row of its table, taken as it stands.
struct FlatRoofRow {
    std::size_t row = 0;
};

// The roof coefficient row as typed (cell 0 the pitch, 1 to 5 the zones),
// with the wall row A to E and a canopy's cf ("" for none) beside it. A
// cell may carry the number the program computed for its text (a window
// keeps them in exact, where its texts are rounded): the case then takes
// that number; a cell without one is read from its text, as typed.
struct TypedRows {
    std::array<std::string, 6> roof;
    std::array<std::string, 5> walls;
    std::string cf;
    std::array<std::optional<double>, 6> roofNumbers{};
    std::array<std::optional<double>, 5> wallNumbers{};
    std::optional<double> cfNumber;
};

using RoofCoefficients = std::variant<TablesAtPitch, FlatRoofRow, TypedRows>;

struct CaseInput {
    std::string roof = "duopitch"; // a roof form of schemes::roofNames()
    int wind = 0;                  // 0, 90 or 180 degrees

    // The site.
    std::string qb0, kr, z0, zmin, cdir, cseason;
    // The building: height, the plan's short side d and long side b, the
    // roof's pitch.
    std::string h, d, b, pitch;

    // "Cpe10", "Cpe1" or "A =" with the area [m²] (a building's tables).
    int areaItem = 0;
    std::string loadedArea;
    // "fi max", "fi 0", "fi 1" or "fi =" with φ (a canopy's tables).
    int blockageItem = 0;
    std::string blockage;

    RoofCoefficients coefficients = TablesAtPitch{};

    std::string cpi; // a building's internal pressure coefficient
    std::string spacingDE, spacingABC, spacingFJ;

    // EN 7.2.2(3): walls D and E take f · cpe.
    bool correlation = false;

    // By steps as the tables show them, or exact with no value rounded
    // before it is used.
    Rounding rounding = Rounding::Steps;
};

} // namespace zarvo::cases
