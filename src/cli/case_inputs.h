// One calculation of the task commands (calc, batch) as the main window would
// hold it: the texts of its fields and the items of its choices, set by named
// options in the order given.
#pragma once

#include "calc/peak_pressure.h"
#include "core/rounding.h"
#include "schemes/scheme_id.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo::cli {

struct CaseInputs {
    std::string roof; // "flat", "duopitch", ... (roofFormNames)
    int wind = 0;     // 0, 90 or 180 degrees
    // The site, the building and the frame spacings as the window's fields.
    std::string qb0, vb0, town, terrain, z0, kr, zmin, cdir, cseason;
    std::string h, d, b, pitch;
    std::string spacingDE, spacingABC, spacingFJ;
    // The internal pressure coefficients, one run each (a canopy has none).
    std::vector<std::string> cpis;
    int variant = 0; // "Min", "Max": the duopitch and monopitch variant tables
    // "fi max", "fi 0", "fi 1", "fi =" (φ from blockagePhi): the canopies'
    // tables.
    int blockage = 0;
    std::string blockagePhi;
    // "Cpe10", "Cpe1", "A =" (the area from loadedArea [m²]): the building's
    // coefficient tables and side walls.
    int areaItem = 0;
    std::string loadedArea;
    // The flat roof's row of its coefficient table; none picked: the run
    // stops with the window's message.
    std::optional<std::size_t> eavesRow;
    // --exact: no value rounded before it is used.
    Rounding rounding = Rounding::Steps;
};

// The window's start-up texts and the duopitch roof at 0 degrees it opens
// on; both internal pressure coefficients.
CaseInputs startupInputs();

// The options a case takes, without "--", in the order --help lists them.
const std::vector<std::string_view>& caseOptionNames();

// Sets one option ("roof", "h", ...; --params reads the parameter file).
// Throws UsageError with one line naming the option and what it accepts.
void applyCaseOption(CaseInputs& in, std::string_view name, const std::string& value);

// The site of a case as the window's site fields give it to the run.
calc::Site caseSite(const CaseInputs& in);

// The roof forms --roof takes.
const std::vector<std::string_view>& roofFormNames();

// The scheme of the roof form and the wind direction. Throws UsageError for
// a direction the form has no scheme for, and for an eaves row on a roof
// that is not flat.
schemes::SchemeId caseScheme(const CaseInputs& in);

// The readable names of the flat roof's rows, in table order from row 2.
const std::vector<std::string_view>& eavesRowNames();

// The texts of a parameter file, read as "Четене на параметри" reads it.
void readParameterFile(CaseInputs& in, const std::filesystem::path& file);

} // namespace zarvo::cli
