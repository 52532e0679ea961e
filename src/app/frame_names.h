// The names the frame comparison window has outside the program: its own, its
// components' (the driver's "--set WINDOW.NAME", the widgets' object names)
// and its handlers' (app/frame_names.cpp).
#pragma once

#include "app/window_names.h"

#include <span>

namespace zarvo {

class FrameWindowModel;

namespace frame_names {

inline constexpr const char* window = "TFrameForm";
inline constexpr const char* maxCaption = "Label1";
inline constexpr const char* minCaption = "Label2";
inline constexpr const char* comparisonTable = "StringGrid10";

} // namespace frame_names

std::span<const HandlerName<FrameWindowModel>> handlerNames(const FrameWindowModel*);

} // namespace zarvo
