// The names the wind-profile window has outside the program: its own, its
// components' (the driver's "--set WINDOW.NAME", the widgets' object names)
// and its handlers' (app/wind_profile_names.cpp).
#pragma once

#include "app/window_names.h"

#include <span>

namespace zarvo {

class WindProfileWindowModel;

namespace wind_profile_names {

inline constexpr const char* window = "TWindHeightForm";
inline constexpr const char* qb0Field = "qb0_Edit";
inline constexpr const char* vb0Field = "vb0_Edit";
inline constexpr const char* cdirField = "cdir_Edit";
inline constexpr const char* cseasonField = "cseason_Edit";
inline constexpr const char* terrainCategoryChoice = "ComboBox1";
inline constexpr const char* z0Field = "z0_Edit";
inline constexpr const char* krField = "kr_Edit";
inline constexpr const char* zminField = "zmin_Edit";
inline constexpr const char* townLabel = "CityLabel";
inline constexpr const char* comparisonChoice = "CheckBox1";
inline constexpr const char* profileTable = "StringGrid";
inline constexpr const char* profileChart = "Chart1";
inline constexpr const char* profileSeries = "Series1";
inline constexpr const char* pickedHeightsSeries = "Series2";
inline constexpr const char* comparisonSeries = "Series3";

} // namespace wind_profile_names

std::span<const HandlerName<WindProfileWindowModel>> handlerNames(const WindProfileWindowModel*);

} // namespace zarvo
