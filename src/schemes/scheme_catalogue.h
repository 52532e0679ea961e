// The nine schemes, each described once, in the order of their toolbar
// buttons: the button, what a selection shows, loads and enables, which
// variant workbook the automatic interpolation reads, and what the
// calculation run and the frame command need to know of the scheme. The
// notebooks' page lists are derived from it.
#pragma once

#include "schemes/frame_rows.h"
#include "schemes/scheme_id.h"
#include "schemes/scheme_messages.h"
#include "schemes/wind_direction.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo::schemes {

// The radio group whose item picks the variant workbook of the automatic
// interpolation; a scheme's group is the one its selection enables.
enum class VariantChoice {
    None,     // the table shown is used as it stands
    MinMax,   // the coefficient set choice: "Min", "Max"
    Blockage, // the blockage choice: "fi max", "fi 0", "fi 1" (and "fi =", built
              // from the last two)
};

// A building has walls A to E and a roof of zones F onwards; a canopy is a
// free-standing roof of zones A onwards, without walls, e or cpi.
enum class SchemeKind { Building, Canopy };

struct Scheme {
    SchemeId id;

    // The roof form as the command line names it, and the wind's angle to
    // the plan (0, 90 or 180 degrees): one building is run for each of its
    // form's directions.
    std::string_view roofName;
    int windAngle;

    // The toolbar button (the N-th scheme is the N-th button; its name is
    // in the main window's name table).
    std::string_view caption; // the button's caption
    std::string_view picture; // the button's picture, an asset name

    // What a selection shows and loads.
    std::string_view roofPage;    // a page of the roof notebook
    std::string_view facadePage;  // a page of the facade notebook
    std::string_view description; // the text put into the scheme caption
    std::string_view fileStem;    // the scheme in words: the saved files' default names
    std::string_view coefficientFile;
    VariantChoice variantChoice;
    std::array<std::string_view, 3> variantFiles; // by the radio group's item
    // A canopy's overall force coefficients cf by pitch; none for a building.
    std::string_view forceFile;
    // The table of EN 1991-1-4 the coefficients come from ("7.4a").
    std::string_view enTable;

    // What the calculation run and the frame command need.
    SchemeKind kind;
    WindDirection direction;
    // The run reads cells 1 .. roofZones of the roof coefficient row.
    std::size_t roofZones;
    // The cell of the roof coefficient row that must not be empty, and the
    // message when it is.
    std::size_t checkCell;
    std::string_view missingRowMessage;
    // The roof pictures the run fills show the width b - e/2 of zone G.
    bool middleZoneWidth;
    std::span<const FrameRow> frameRows;

    constexpr int index() const { return schemeIndexOf(id); }
    // The coefficient set and blockage choices after the selection: enabled when they
    // choose the scheme's variant workbook.
    constexpr bool minMaxEnabled() const { return variantChoice == VariantChoice::MinMax; }
    constexpr bool blockageEnabled() const { return variantChoice == VariantChoice::Blockage; }
    // A selection writes the default wall row; a canopy has no walls.
    constexpr bool writesWallRow() const { return kind == SchemeKind::Building; }
    constexpr bool usesCell(std::size_t cell) const { return cell >= 1 && cell <= roofZones; }
};

inline constexpr std::array<Scheme, kSchemeCount> SchemeCatalogue{{
    {.id = SchemeId::FlatRoof0,
     .roofName = "flat",
     .windAngle = 0,
     .caption = "Плосък покрив 0",
     .picture = "toolbar/scheme-flat-0",
     .roofPage = "1-W0",
     .facadePage = "Fasade0",
     .description = "Избрана схема - Плосък покрив 0 градуса",
     .fileStem = "плосък покрив 0 градуса",
     .coefficientFile = "roof flat cpe10.xls",
     .variantChoice = VariantChoice::None,
     .variantFiles = {},
     .forceFile = {},
     .enTable = "7.2",
     .kind = SchemeKind::Building,
     .direction = WindDirection::Deg0,
     .roofZones = 4,
     // The flat-roof row has no pitch: its first coefficient is checked.
     .checkCell = 1,
     .missingRowMessage = kChooseRoofFGHI,
     .middleZoneWidth = true,
     .frameRows = kBuildingFrameRows},
    {.id = SchemeId::FlatRoof90,
     .roofName = "flat",
     .windAngle = 90,
     .caption = "Плосък покрив +90",
     .picture = "toolbar/scheme-flat-90",
     .roofPage = "2-W90",
     .facadePage = "Fasade90",
     .description = "Избрана схема - Плосък покрив 90 градуса",
     .fileStem = "плосък покрив 90 градуса",
     .coefficientFile = "roof flat cpe10.xls",
     .variantChoice = VariantChoice::None,
     .variantFiles = {},
     .forceFile = {},
     .enTable = "7.2",
     .kind = SchemeKind::Building,
     .direction = WindDirection::Deg90,
     .roofZones = 4,
     .checkCell = 1,
     .missingRowMessage = kChooseRoofFGHI,
     .middleZoneWidth = false,
     .frameRows = kBuildingFrameRows},
    {.id = SchemeId::Duopitch0,
     .roofName = "duopitch",
     .windAngle = 0,
     .caption = "Двускатен покрив 0",
     .picture = "toolbar/scheme-duopitch-0",
     .roofPage = "3-W0",
     .facadePage = "Fasade0",
     .description = "Избрана схема - Двускатен покрив 0 градуса",
     .fileStem = "двускатен покрив 0 градуса",
     .coefficientFile = "roof angle 0 cpe10.xls",
     .variantChoice = VariantChoice::MinMax,
     .variantFiles = {"roof angle 0 cpe10-min.xls", "roof angle 0 cpe10-max.xls"},
     .forceFile = {},
     .enTable = "7.4a",
     .kind = SchemeKind::Building,
     .direction = WindDirection::Deg0,
     .roofZones = 5,
     // The message names F to I although J is used.
     .checkCell = 0,
     .missingRowMessage = kChooseRoofFGHI,
     .middleZoneWidth = true,
     .frameRows = kBuildingFrameRows},
    {.id = SchemeId::Duopitch90,
     .roofName = "duopitch",
     .windAngle = 90,
     .caption = "Двускатен покрив +90",
     .picture = "toolbar/scheme-duopitch-90",
     .roofPage = "4-W90",
     .facadePage = "Fasade90",
     .description = "Избрана схема - Двускатен покрив 90 градуса",
     .fileStem = "двускатен покрив 90 градуса",
     .coefficientFile = "roof angle 90 cpe10.xls",
     .variantChoice = VariantChoice::None,
     .variantFiles = {},
     .forceFile = {},
     .enTable = "7.4b",
     .kind = SchemeKind::Building,
     .direction = WindDirection::Deg90,
     .roofZones = 4,
     .checkCell = 0,
     .missingRowMessage = kChooseRoofFGHI,
     .middleZoneWidth = false,
     .frameRows = kBuildingFrameRows},
    {.id = SchemeId::Monopitch0,
     .roofName = "monopitch",
     .windAngle = 0,
     .caption = "Едноскатен покрив 0",
     .picture = "toolbar/scheme-monopitch-0",
     .roofPage = "5-W0",
     .facadePage = "Fasade0",
     .description = "Избрана схема - Едноскатен покрив 0 градуса",
     .fileStem = "едноскатен покрив 0 градуса",
     .coefficientFile = "roof single 0 cpe10.xls",
     .variantChoice = VariantChoice::MinMax,
     .variantFiles = {"roof single 0 cpe10-min.xls", "roof single 0 cpe10-max.xls"},
     .forceFile = {},
     .enTable = "7.3a",
     .kind = SchemeKind::Building,
     .direction = WindDirection::Deg0,
     .roofZones = 3,
     .checkCell = 0,
     .missingRowMessage = kChooseRoofFGH,
     .middleZoneWidth = true,
     .frameRows = kBuildingFrameRows},
    // The +90 button comes before the +180 one, their ids the other way
    // round.
    {.id = SchemeId::Monopitch90,
     .roofName = "monopitch",
     .windAngle = 90,
     .caption = "Едноскатен покрив +90",
     .picture = "toolbar/scheme-monopitch-90",
     .roofPage = "7-W90",
     .facadePage = "Fasade90",
     .description = "Избрана схема - Едноскатен покрив 90 градуса",
     .fileStem = "едноскатен покрив 90 градуса",
     .coefficientFile = "roof single 90 cpe10.xls",
     .variantChoice = VariantChoice::None,
     .variantFiles = {},
     .forceFile = {},
     .enTable = "7.3b",
     .kind = SchemeKind::Building,
     .direction = WindDirection::Deg90,
     .roofZones = 4,
     .checkCell = 0,
     .missingRowMessage = kChooseRoofFGHI,
     .middleZoneWidth = false,
     .frameRows = kBuildingFrameRows},
    // The plan is not turned for wind on the low eaves.
    {.id = SchemeId::Monopitch180,
     .roofName = "monopitch",
     .windAngle = 180,
     .caption = "Едноскатен покрив +180",
     .picture = "toolbar/scheme-monopitch-180",
     .roofPage = "6-W180",
     .facadePage = "Fasade0",
     .description = "Избрана схема - Едноскатен покрив 180 градуса",
     .fileStem = "едноскатен покрив 180 градуса",
     .coefficientFile = "roof single 180 cpe10.xls",
     .variantChoice = VariantChoice::None,
     .variantFiles = {},
     .forceFile = {},
     .enTable = "7.3a",
     .kind = SchemeKind::Building,
     .direction = WindDirection::Deg0,
     .roofZones = 3,
     .checkCell = 0,
     .missingRowMessage = kChooseRoofFGH,
     .middleZoneWidth = true,
     .frameRows = kBuildingFrameRows},
    {.id = SchemeId::MonopitchCanopy,
     .roofName = "monopitch-canopy",
     .windAngle = 0,
     .caption = "Едноскатен навес",
     .picture = "toolbar/scheme-canopy-monopitch",
     .roofPage = "8-NAVES",
     .facadePage = "NAVES",
     .description = "Избрана схема - Едноскатен навес",
     .fileStem = "едноскатен навес",
     .coefficientFile = "canopy single.xls",
     .variantChoice = VariantChoice::Blockage,
     .variantFiles = {"canopy single fimax.xls", "canopy single fi0.xls", "canopy single fi1.xls"},
     .forceFile = "canopy single cf.xls",
     .enTable = "7.6",
     .kind = SchemeKind::Canopy,
     .direction = WindDirection::Deg0,
     .roofZones = 3,
     .checkCell = 0,
     .missingRowMessage = kChooseCanopyABC,
     .middleZoneWidth = false,
     .frameRows = kMonopitchCanopyFrameRows},
    {.id = SchemeId::DuopitchCanopy,
     .roofName = "duopitch-canopy",
     .windAngle = 0,
     .caption = "Двускатен навес",
     .picture = "toolbar/scheme-canopy-duopitch",
     .roofPage = "9-NavesD",
     .facadePage = "NAVES",
     .description = "Избрана схема - Двускатен навес",
     .fileStem = "двускатен навес",
     .coefficientFile = "canopy double.xls",
     .variantChoice = VariantChoice::Blockage,
     .variantFiles = {"canopy double fimax.xls", "canopy double fi0.xls", "canopy double fi1.xls"},
     .forceFile = "canopy double cf.xls",
     .enTable = "7.7",
     .kind = SchemeKind::Canopy,
     .direction = WindDirection::Deg0,
     .roofZones = 4,
     .checkCell = 0,
     .missingRowMessage = kChooseCanopyABCD,
     .middleZoneWidth = false,
     .frameRows = kDuopitchCanopyFrameRows},
}};

const Scheme& schemeOf(SchemeId id);

// The scheme of a roof form at a wind angle; none when the form has no
// scheme for that angle or no form has that name.
const Scheme* schemeFor(std::string_view roofName, int windAngle);

// The roof forms in catalogue order, each once.
std::vector<std::string_view> roofNames();

// The scheme of toolbar button 1 to 9 (std::out_of_range otherwise).
const Scheme& schemeOfButton(int button);

// The scheme with this schemeIndex; nothing for an index outside 0 to 8.
const Scheme* schemeWithIndex(int schemeIndex);

// Every workbook the catalogue names, once, by bare name: each scheme's
// table and variant tables, a building's cpe,1 twins of them, a canopy's
// cf table. The data folder ships exactly these (and the conversion table
// of vb,0 and qb,0).
std::vector<std::string> catalogueWorkbooks();

// The pages of the roof notebook, one a scheme in the order of the ids, and
// of the facade notebook, each facade page once in the order of the buttons.
std::vector<std::string> roofPageNames();
std::vector<std::string> facadePageNames();

// The workbook the automatic interpolation loads for the scheme, chosen by
// the item of its radio group (the coefficient set or the blockage); nothing when the
// scheme keeps the table shown, the group has no item selected, or the index
// is outside the catalogue.
std::optional<std::string_view> variantFile(int schemeIndex, int minMaxItem, int blockageItem);

// Whether the calculation of the scheme reads cell `cell` (1 to 5) of the
// roof coefficient row; no cell for an index outside the catalogue.
bool schemeUsesCell(int schemeIndex, std::size_t cell);

} // namespace zarvo::schemes
