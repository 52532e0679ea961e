// The state of every window and the prompts of a run as one JSON object.
#pragma once

#include "app/application.h"
#include "app/scripted_prompts.h"

#include <ostream>
#include <string_view>
#include <vector>

namespace zarvo::cli {

// "message", "error", "question", "save-dialog", "open-dialog".
std::string_view promptKindName(PromptRecord::Kind kind);

// {"version": the program's version, "windows": {NAME: {"schemeIndex" (the
// main window only), "fields", "choices", "grids", "series", "pages",
// "visible"}}, "messages": [...]}; windows in start-up order, components in
// the order of their window.
void writeJson(std::ostream& out, Application& app, const std::vector<PromptRecord>& prompts);

// The same for any windows; `mainModel` (may be null) gets the schemeIndex.
void writeJson(std::ostream& out, const std::vector<Form*>& windows,
               const MainWindowModel* mainModel, const std::vector<PromptRecord>& prompts);

} // namespace zarvo::cli
