// The names the conversion table window has outside the program: its own, its
// components' (the driver's "--set WINDOW.NAME", the widgets' object names)
// and its handlers' (app/conversion_names.cpp).
#pragma once

#include "app/window_names.h"

#include <span>

namespace zarvo {

class ConversionWindowModel;

namespace conversion_names {

inline constexpr const char* window = "TForm3";
inline constexpr const char* qb0Field = "qb0_Edit";
inline constexpr const char* directionLabel = "Label28";
inline constexpr const char* vb0Field = "vb0_Edit";
inline constexpr const char* pressureToVelocity = "CheckBox1";
inline constexpr const char* velocityToPressure = "CheckBox2";
inline constexpr const char* conversionTable = "VB0StringGrid";
// The unit beside vb,0, a caption the model holds no field for.
inline constexpr const char* unitLabel = "Label29";

} // namespace conversion_names

std::span<const HandlerName<ConversionWindowModel>> handlerNames(const ConversionWindowModel*);

} // namespace zarvo
