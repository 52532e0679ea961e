// Numbers as the program reads and computes them: the one text-to-number
// conversion, the one whole-number conversion, rounding with halves to even,
// and arithmetic in extended precision that reports floating-point faults as
// the user's error messages instead of producing inf or NaN.
#pragma once

#include "core/errors.h"

#include <string>
#include <string_view>

namespace zarvo {

// Extended precision (the 80-bit x87 format on x86-64): every expression of
// the calculation is computed in it, on operands that are doubles.
using Ext = long double;

// A text that is not a number: "'%s' is not a valid floating point value" or
// "'%s' is not a valid integer value".
class ConversionError : public UserError {
public:
    using UserError::UserError;
};

// A floating-point fault: division by zero, invalid operation, overflow.
class MathError : public UserError {
public:
    using UserError::UserError;
};

inline constexpr std::string_view kDivisionByZero = "Floating point division by zero";
inline constexpr std::string_view kInvalidOperation = "Invalid floating point operation";
inline constexpr std::string_view kOverflow = "Floating point overflow";

// Decimal point only; leading and trailing blanks allowed; an optional sign,
// digits with an optional fraction and an optional exponent ("1.5", "-.5",
// "2.", "1E-3"). The empty text, commas, "nan", "inf" and values beyond the
// double range are refused with ConversionError.
double parseNumber(std::string_view text);

// Whole numbers in the 32-bit range, with an optional sign and leading blanks.
int parseInteger(std::string_view text);

// The value as a double; a finite value beyond the double range raises
// "Floating point overflow".
double toDouble(Ext value);

// a / b; b == 0 raises "Floating point division by zero", or "Invalid
// floating point operation" when a is 0 too.
Ext divide(Ext a, Ext b);

// Square root and natural logarithm of a double, the result in extended
// precision. Negative arguments (and ln 0) raise the floating-point errors.
Ext squareRoot(double x);
Ext naturalLog(double x);

// Multiply by 10^n, round to the nearest integer with halves to even,
// multiply by 10^-n; the products in extended precision, the result a double.
double roundTo(Ext value, int decimals);

// dividend / divisor rounded as roundTo does, computed as one division of
// dividend * 10^n: a quotient that is an exact decimal half (2450 / 10000 at
// 2 decimals) stays exact and goes to the even neighbour, where dividing
// first and scaling after could land just beside the half.
double roundQuotientTo(Ext dividend, Ext divisor, int decimals);

} // namespace zarvo
