// The ranges a calculation accepts for its inputs. EN 1991-1-4 gives no
// answer for a building of no height, a negative side, a site without wind
// or a height above the 200 m its roughness profile holds, so a run refuses
// such inputs before it writes any result, with a message that names the
// field and the range it accepts.
#pragma once

#include "calc/input.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace zarvo::calc {

// lower < x (or lower <= x when lowerIncluded) and, when there is an upper
// bound, x <= upper.
struct Limit {
    std::string_view field;  // how the message names the field
    std::string_view symbol; // the quantity in the range text
    double lower;
    bool lowerIncluded;
    std::optional<double> upper;
    std::string_view unit; // empty for a factor
};

inline constexpr double kMaxHeight = 200.0; // EN 4.3.2's profile

inline constexpr Limit kQb0Limit{"Базово налягане на вятъра", "qb,0", 0, false, {}, "kN/m²"};
inline constexpr Limit kHeightLimit{"Височина", "h", 0, false, kMaxHeight, "m"};
inline constexpr Limit kLongSideLimit{"Дълга страна", "b", 0, false, {}, "m"};
inline constexpr Limit kShortSideLimit{"Къса страна", "d", 0, false, {}, "m"};
inline constexpr Limit kKrLimit{"Коефициент на терена", "kr", 0, false, {}, ""};
inline constexpr Limit kCdirLimit{"Коефициент на посоката", "cdir", 0, false, 1.0, ""};
inline constexpr Limit kCseasonLimit{"Сезонен коефициент", "cseason", 0, false, 1.0, ""};
inline constexpr Limit kZ0Limit{"Грапавост на терена", "z0", 0, false, {}, "m"};
inline constexpr Limit kZminLimit{"Минимална височина", "zmin", 0, true, {}, "m"};
// A dominant opening can give 0.9 cpe of a roof zone.
inline constexpr Limit kCpiLimit{"Вътрешно налягане", "cpi", -2.5, true, 1.0, ""};
inline constexpr Limit kSpacingDELimit{"Р-е м/у колони [D,E]", "a", 0, false, {}, "m"};
inline constexpr Limit kSpacingABCLimit{"Р-е м/у колони [A,B,C]", "a", 0, false, {}, "m"};
inline constexpr Limit kSpacingFJLimit{"Р-е м/у столици [F-J]", "a", 0, false, {}, "m"};

// "Височина h = -5: допустимо е 0 < h ≤ 200 m".
std::string limitMessage(const Limit& limit, double value);

// Throws UserError with limitMessage when `value` is outside `limit`.
void checkLimit(double value, const Limit& limit);

// One input and its range, in the order the run reads them.
struct LimitedInput {
    const Input& input;
    const Limit& limit;
};

// Checks the inputs in turn and throws for the first that is out of its
// range. It stops quietly at the first text that is no number: the run meets
// that conversion error where it reads the field, so the first failure in
// reading order is the one shown. True when every input was checked.
bool checkLimits(std::initializer_list<LimitedInput> inputs);

} // namespace zarvo::calc
