// The pieces of the calculation run ("II.Изчисление") that the main window's
// handler dispatches to: the scheme tables, the two scheme procedures and the
// steps they share. Internal to the main window's model.
#pragma once

#include "app/main_form.h"
#include "calc/calc_run.h"
#include "calc/orientation.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace zarvo {

// A field of the main window, named by member so that a misspelt field does
// not compile.
using MainField = TextField TForm1::*;

// --- Building schemes (0 to 6): common pipeline with walls and a roof.

struct BuildingScheme {
    std::size_t checkCell;    // cell of StringGrid5 that must not be empty
    std::string_view message; // shown when it is
    calc::WindDirection direction;
    // The monopitch pages' plan sides, written between the velocity and the
    // common dimension texts; null for the other schemes.
    void (*planSides)(TForm1&, calc::TCalcRun&);
    // The roof zone extents of the scheme's page (and the fields of other
    // pages it fills).
    void (*roofExtents)(TForm1&, const calc::TCalcRun&);
    std::size_t roofZones;                                  // roof cells 1..n, zones F onwards
    std::array<MainField, calc::kRoofCoefCount> roofFields; // pressure fields F..J
};

// The scheme of schemeIndex 0 to 6.
const BuildingScheme& buildingScheme(int schemeIndex);

void runBuildingScheme(TForm1& form, Prompts& prompts, const BuildingScheme& scheme);

// --- Canopy schemes (7 and 8): no walls, net coefficients on qp.

struct CanopyScheme {
    std::string_view message;
    std::size_t zones; // canopy zones A.. from cells 1..n
    std::array<MainField, 4> zoneFields;
    MainField widthField;      // b
    MainField widthStripField; // b/10
    MainField depthField;      // d
    MainField depthStripField; // d/10
    MainField ridgeStripField; // d/5, duopitch canopy only
};

// The scheme of schemeIndex 7 or 8.
const CanopyScheme& canopyScheme(int schemeIndex);

void runCanopyScheme(TForm1& form, Prompts& prompts, const CanopyScheme& scheme);

// --- Steps both procedures share, in the order of the run.

// Reads a field's or cell's text as a number; the conversion error names
// the text.
double readNumber(const TextField& field);
double readNumber(const ComboBox& field);
double readCell(const Grid& grid, std::size_t col);

void writeNumber(TextField& field, double value);
void writeCell(Grid& grid, std::size_t col, std::size_t row, double value);

// qb,0 from its field, vb,0 derived and written back.
void deriveBasicVelocity0(TForm1& form, calc::TCalcRun& run);
// h, the two plan sides by orientation, kr, cdir, cseason, z0, zmin.
void readGeometryAndSite(TForm1& form, calc::TCalcRun& run, calc::WindDirection direction);
// vb, kI, co.
void deriveBasicVelocity(calc::TCalcRun& run);
// h/d rounded into hd_Edit.
void writeHeightDepthRatio(TForm1& form, calc::TCalcRun& run);
// ze, cr, Iv, qb, ce, qp into the results table.
void derivePeakPressure(TForm1& form, calc::TCalcRun& run);
// h into the results table's height column.
void writeHeight(TForm1& form, const calc::TCalcRun& run);

// Column 1 of the frame table: zone pressures in kN/m2.
inline constexpr std::size_t kFramePressureColumn = 1;

} // namespace zarvo
