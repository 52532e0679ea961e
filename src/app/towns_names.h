// The names the towns window has outside the program: its own, its
// components' (the driver's "--set WINDOW.NAME", the widgets' object names)
// and its handlers' (app/towns_names.cpp).
#pragma once

#include "app/window_names.h"

#include <span>

namespace zarvo {

class TownsWindowModel;

namespace towns_names {

inline constexpr const char* window = "TForm2";
inline constexpr const char* townsGrid = "StringGrid1";
// The grid's fixed heading row, a widget of its own above the grid.
inline constexpr const char* townsGridHeader = "StringGrid1Header";

} // namespace towns_names

std::span<const HandlerName<TownsWindowModel>> handlerNames(const TownsWindowModel*);

} // namespace zarvo
