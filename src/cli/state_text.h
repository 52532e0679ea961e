// The state of every window and the prompts of a run as a readable summary:
// fields and choices one a line, grids as tables, empty texts left out.
#pragma once

#include "app/application.h"
#include "app/scripted_prompts.h"

#include <ostream>
#include <vector>

namespace zarvo::cli {

void writeText(std::ostream& out, Application& app, const std::vector<PromptRecord>& prompts);

} // namespace zarvo::cli
