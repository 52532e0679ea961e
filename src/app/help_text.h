// The help window's text, one list item a line, and the colour legend under
// it. Leading and trailing blanks are part of the lines.
#pragma once

#include <array>
#include <string_view>

namespace zarvo {

extern const std::array<std::string_view, 82> HelpText;

// The legend: each text stands on the colour it explains.
inline constexpr std::string_view kHelpLegendInputs = "Всички клетки с този цвят входни данни";
inline constexpr std::string_view kHelpLegendDistances =
    "Всички клетки с този цвят са разстояния в [m]";
inline constexpr std::string_view kHelpLegendPressures =
    "Всички останали неоцветени клетки са в [kN/m2]";

} // namespace zarvo
