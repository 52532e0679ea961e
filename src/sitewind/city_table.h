// The thirty-one towns of the city window with their basic wind. The vb,0
// and qb,0 values are tabulated texts, written into the main window as they
// stand: qb,0 is not computed from vb,0 ("Враца" and "София" share vb,0 26.1
// but not qb,0).
#pragma once

#include <array>
#include <string_view>

namespace zarvo {

struct City {
    std::string_view name;
    std::string_view vb0; // m/s, one decimal or none ("31", "26.4")
    std::string_view qb0; // kN/m², always two decimals ("0.60")
};

extern const std::array<City, 31> CityTable;

} // namespace zarvo
