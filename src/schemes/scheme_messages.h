// The messages of the calculation run when the scheme's roof coefficient row
// has not been chosen yet, and the caption of their box. The building-roof
// texts end with a blank.
#pragma once

#include <string_view>

namespace zarvo::schemes {

inline constexpr std::string_view kMissingDataCaption = "Грешка !";
inline constexpr std::string_view kChooseRoofFGHI =
    "Избери коефициенти cpe10 за покрив зони F,G,H,I ";
inline constexpr std::string_view kChooseRoofFGH = "Избери коефициенти cpe10 за покрив зони F,G,H ";
inline constexpr std::string_view kChooseCanopyABC = "Избери коефициенти за покрив зони A,B,C";
inline constexpr std::string_view kChooseCanopyABCD = "Избери коефициенти за покрив зони A,B,C,D";

} // namespace zarvo::schemes
