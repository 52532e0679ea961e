// The names the interpolation calculator has outside the program: its own, its
// components' (the driver's "--set WINDOW.NAME", the widgets' object names)
// and its handlers' (app/interpolation_names.cpp).
#pragma once

#include "app/window_names.h"

#include <span>

namespace zarvo {

class InterpolationWindowModel;

namespace interpolation_names {

inline constexpr const char* window = "TInterpol_Form";
inline constexpr const char* x1Field = "y1_Edit";
inline constexpr const char* xField = "y2_Edit";
inline constexpr const char* x2Field = "y3_Edit";
inline constexpr const char* valueAtX1Field = "y4_Edit";
inline constexpr const char* valueAtXField = "out1_Edit";
inline constexpr const char* valueAtX2Field = "y5_Edit";

} // namespace interpolation_names

std::span<const HandlerName<InterpolationWindowModel>>
handlerNames(const InterpolationWindowModel*);

} // namespace zarvo
