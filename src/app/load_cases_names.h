// The names the load cases window has outside the program: its own, its
// components' and its handlers' (app/load_cases_names.cpp).
#pragma once

#include "app/window_names.h"

#include <span>

namespace zarvo {

class LoadCasesWindowModel;

namespace load_cases_names {

inline constexpr const char* window = "TLoadCasesForm";
inline constexpr const char* casesGrid = "CasesGrid";
inline constexpr const char* loadsGrid = "LoadsGrid";
inline constexpr const char* envelopeGrid = "EnvelopeGrid";

} // namespace load_cases_names

std::span<const HandlerName<LoadCasesWindowModel>> handlerNames(const LoadCasesWindowModel*);

} // namespace zarvo
