// The names the help window has outside the program: its own, its
// components' (the driver's "--set WINDOW.NAME", the widgets' object names)
// and its handlers' (app/help_names.cpp).
#pragma once

#include "app/window_names.h"

#include <span>

namespace zarvo {

class HelpWindowModel;

namespace help_names {

inline constexpr const char* window = "THelp_Form";
inline constexpr const char* helpList = "ListBox1";
// The legend's fields, named for the widgets' object names only: the model
// holds no field for them.
inline constexpr const char* inputsLegend = "InputsLegend_Edit";
inline constexpr const char* distancesLegend = "DistancesLegend_Edit";
inline constexpr const char* pressuresLegend = "PressuresLegend_Edit";

} // namespace help_names

std::span<const HandlerName<HelpWindowModel>> handlerNames(const HelpWindowModel*);

} // namespace zarvo
