// Everything one case gives, as numbers: the steps of the calculation core
// up to where it stopped, the coefficient rows with the tables they came
// from, cf, the line loads on one frame, or the refusal's message.
#pragma once

#include "calc/building_run.h"
#include "calc/canopy_run.h"
#include "schemes/scheme_catalogue.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace zarvo::cases {

// A row of six cells as the window's one-row grids hold it: cell 0 the
// pitch, 1 to 5 the coefficients.
using RowTexts = std::array<std::string, 6>;
// The numbers behind such a row's texts, where the program computed them;
// none where the text is read as it stands.
using RowNumbers = std::array<std::optional<double>, 6>;

// One table the roof coefficients were taken from.
struct CoefficientSource {
    std::string table;    // the workbook, or two joined by " + " for a blend
    std::string rowLabel; // a flat roof's row, as column A of the table names it
    // The automatic interpolation's bound rows; none for a picked row.
    std::optional<RowTexts> lower, upper;
};

struct CaseResult {
    const schemes::Scheme* scheme = nullptr;
    // How the case rounded: the report names it, and in exact every number
    // here is unrounded and shownText rounds it once for showing.
    Rounding rounding = Rounding::Steps;
    // The roof coefficient row the run read, and where it came from: one
    // source, or two when F, G, H and I, J come from different tables. The
    // texts are as shown; the numbers, where there are, are what the run read.
    RowTexts roofRow;
    RowNumbers roofNumbers{};
    std::vector<CoefficientSource> sources;
    // The wall row A to E the run read (D and E are recomputed), for a
    // building.
    std::array<std::string, 5> wallRow;
    std::array<std::optional<double>, 5> wallNumbers{};
    // The core's results up to the step where the run stopped.
    std::optional<calc::BuildingResult> building;
    std::optional<calc::CanopyResult> canopy;
    // A canopy's overall force coefficient, when there is one.
    std::optional<double> cf;
    // With cf: the reference area Aref = b · d / cos α [m²] (the canopy's
    // roof) and the overall force Fw = cs · cd · cf · qp · Aref [kN] with
    // cs · cd = 1, rounded to 2 decimals.
    std::optional<double> referenceArea, overallForce;
    // The line loads of the scheme's frame rows, as far as they came.
    std::vector<double> lineLoads;
    // Why the calculation stopped: the message, and the error it came from.
    // missingRoofRow marks the scheme's own message for a coefficient row
    // not chosen, which the window shows as a message rather than an error.
    std::optional<calc::RunError> failure;
    bool missingRoofRow = false;
    // Why the line loads stopped (a spacing refused); the calculation's
    // results stand.
    std::optional<calc::RunError> loadsFailure;

    // The zones' net pressures in zone order (A to E and the roof's from F;
    // a canopy's from A); empty when the run did not get there.
    std::vector<double> pressures() const;

    // The coefficient the run read from cell `cell` of the roof row (1 to
    // 5) or of the wall row (0 to 4); the conversion error of a text that
    // is no number.
    double roofCoefficient(std::size_t cell) const;
    double wallCoefficient(std::size_t cell) const;
};

// How a result is shown: vb,0, the terrain factor kr, or any other factor,
// coefficient, pressure or line load.
enum class Shown { Velocity, TerrainFactor, Result };

// The text of a result: by steps the number as it stands, in exact rounded
// once (vb,0 to 2 decimals, kr to 4, the rest to 3).
std::string shownText(double value, Shown what, Rounding rounding);

} // namespace zarvo::cases
