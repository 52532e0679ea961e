// The names the terrain picker has outside the program: its own, its
// components' (the driver's "--set WINDOW.NAME", the widgets' object names)
// and its handlers' (app/terrain_names.cpp).
#pragma once

#include "app/window_names.h"

#include <span>

namespace zarvo {

class TerrainWindowModel;

namespace terrain_names {

inline constexpr const char* window = "TTerrain_Form";

} // namespace terrain_names

std::span<const HandlerName<TerrainWindowModel>> handlerNames(const TerrainWindowModel*);

} // namespace zarvo
