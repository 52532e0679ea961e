// The task commands of zarvo-cli beside the window driver: calc, batch,
// profile, towns and terrains, named for what they do.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace zarvo::cli {

// Whether the first argument names a task command.
bool isTaskCommand(const std::string& firstArgument);

// Runs the task command args[0] with the rest of args. Exit status: 0 done,
// 1 a calculation stopped (its message on `err`), 2 a bad option (one line
// naming it and what it accepts).
int runTaskCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace zarvo::cli
