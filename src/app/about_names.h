// The names the about window has outside the program: its own, its
// components' (the driver's "--set WINDOW.NAME", the widgets' object names)
// and its handlers' (app/about_names.cpp).
#pragma once

#include "app/window_names.h"

#include <span>

namespace zarvo {

class AboutWindowModel;

namespace about_names {

inline constexpr const char* window = "TAboutForm";
// Widgets the model holds no field for, named for the widgets' object names.
inline constexpr const char* picture = "Image1";
inline constexpr const char* productLabel = "Product_Label";
inline constexpr const char* versionLabel = "Version_Label";
inline constexpr const char* disclaimerLabel = "Disclaimer_Label";

} // namespace about_names

std::span<const HandlerName<AboutWindowModel>> handlerNames(const AboutWindowModel*);

} // namespace zarvo
