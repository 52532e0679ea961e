// The steps of a run, checked against the windows before anything runs, and
// run in order after start-up.
#pragma once

#include "app/application.h"
#include "app/scripted_prompts.h"
#include "cli/options.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace zarvo::cli {

struct Step {
    int number = 0;
    std::string description; // as written: "--do WINDOW::HANDLER"
    bool runsHandler = false;
    // Does the step; returns why it could not be done (a cell outside the
    // grid's size at that moment), or the empty text.
    std::function<std::string(ScriptedPrompts& prompts)> action;
};

// Every step with its window, component or handler found and its value
// checked. Throws UsageError naming the first step that cannot run.
std::vector<Step> resolveSteps(Application& app, const std::vector<StepArgument>& steps);

struct RunOutcome {
    bool stepFailed = false; // a step could not be done
    int closedAtStep = 0;    // the step that closed the main window, 0 for none
};

// Runs the steps in order, each prompt recorded with its step's number. A
// failing handler does not stop the run (the next click of a user would
// still come); closing the main window ends the program, so the steps after
// it are not run.
RunOutcome runSteps(Application& app, ScriptedPrompts& prompts, const std::vector<Step>& steps,
                    std::ostream& err);

} // namespace zarvo::cli
