// The calculation report's content: every number as the text the window
// shows it, taken from copies of the main window on which the calculation
// and the frame command have run, one copy for each internal pressure case.
// Internal to the main window's model.
#pragma once

#include "app/report_document.h"
#include "schemes/scheme_catalogue.h"

#include <span>
#include <string>
#include <vector>

namespace zarvo {

class MainWindowModel;

namespace report {

// The window as the user left it, and its calculated copies; the first
// copy is the case cpi = +0.2. Throws the failure of a step (the wind
// profile's) as the window's command would.
Document reportDocument(const MainWindowModel& window,
                        std::span<const MainWindowModel* const> cases);

// The sections, each appended to `blocks`.
void addInputData(const MainWindowModel& window, const MainWindowModel& run,
                  std::vector<Block>& blocks);
void addPeakPressure(const MainWindowModel& run, std::vector<Block>& blocks);
void addPressureCoefficients(const MainWindowModel& run, std::vector<Block>& blocks);
void addZones(const MainWindowModel& run, std::vector<Block>& blocks);
void addNetPressures(std::span<const MainWindowModel* const> cases, std::vector<Block>& blocks);
void addFrameLoads(std::span<const MainWindowModel* const> cases, std::vector<Block>& blocks);
void addWindProfile(const MainWindowModel& run, std::vector<Block>& blocks);

// "cpi = +0.2" for the case of a copy.
std::string caseTitle(const MainWindowModel& run);
// The scheme a copy calculated.
const schemes::Scheme& schemeOfRun(const MainWindowModel& run);

} // namespace report
} // namespace zarvo
