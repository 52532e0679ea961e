// The one way the program turns a number into the text a field, a grid cell
// or a worksheet shows.
#pragma once

#include <string>
#include <string_view>

namespace zarvo {

// General format: at most 15 significant digits, no trailing zeros, no
// trailing decimal point; scientific form ("1E-5", "1.5E15") only for values
// below 1e-4 or from 1e15 on. -0 is written as "0".
std::string numberText(double value);

// True when `text` is a plain decimal number ("-0.35", "18", "26.23") that
// numberText gives back unchanged, so storing it as a number loses nothing.
bool isCanonicalNumberText(std::string_view text);

} // namespace zarvo
