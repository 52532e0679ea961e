// The nine building schemes in the order of their toolbar buttons: what a
// selection shows, loads and enables, which variant workbook the automatic
// interpolation reads, and which coefficient cells the scheme's calculation
// uses.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace zarvo::schemes {

// The radio group whose item picks the variant workbook of the automatic
// interpolation.
enum class VariantChoice {
    None,     // the table shown is used as it stands
    MinMax,   // RadioGroup1: "Min", "Max"
    Blockage, // RadioGroup4: "fi max", "fi 0", "fi 1"
};

struct Scheme {
    std::string_view button;  // AdvToolBarButton1 ... AdvToolBarButton9
    std::string_view caption; // the button's caption
    int index;                // schemeIndex
    std::string_view roofPage;
    std::string_view facadePage;
    std::string_view coefficientFile;
    std::string_view description; // the text put into Edit1
    bool minMaxEnabled;           // RadioGroup1 after the selection
    bool blockageEnabled;         // RadioGroup4 after the selection
    bool writesWallRow;           // the default wall row into StringGrid3
    VariantChoice variantChoice;
    std::array<std::string_view, 3> variantFiles; // by the radio group's item
    // The calculation of the scheme reads cells 1 .. usedCells of the roof
    // coefficient row.
    std::size_t usedCells;
};

// The duopitch canopy asks for its page as "9-NAVESD"; page names match
// without regard to letter case, so it shows the page "9-NavesD".
inline constexpr std::array<Scheme, 9> SchemeCatalogue{{
    {.button = "AdvToolBarButton1",
     .caption = "Плосък покрив 0",
     .index = 0,
     .roofPage = "1-W0",
     .facadePage = "Fasade0",
     .coefficientFile = "roof flat cpe10.xls",
     .description = "Избрана схема - Плосък покрив 0 градуса",
     .minMaxEnabled = false,
     .blockageEnabled = false,
     .writesWallRow = true,
     .variantChoice = VariantChoice::None,
     .variantFiles = {},
     .usedCells = 4},
    {.button = "AdvToolBarButton2",
     .caption = "Плосък покрив +90",
     .index = 1,
     .roofPage = "2-W90",
     .facadePage = "Fasade90",
     .coefficientFile = "roof flat cpe10.xls",
     .description = "Избрана схема - Плосък покрив 90 градуса",
     .minMaxEnabled = false,
     .blockageEnabled = false,
     .writesWallRow = true,
     .variantChoice = VariantChoice::None,
     .variantFiles = {},
     .usedCells = 4},
    {.button = "AdvToolBarButton3",
     .caption = "Двускатен покрив 0",
     .index = 2,
     .roofPage = "3-W0",
     .facadePage = "Fasade0",
     .coefficientFile = "roof angle 0 cpe10.xls",
     .description = "Избрана схема - Двускатен покрив 0 градуса",
     .minMaxEnabled = true,
     .blockageEnabled = false,
     .writesWallRow = true,
     .variantChoice = VariantChoice::MinMax,
     .variantFiles = {"roof angle 0 cpe10-min.xls", "roof angle 0 cpe10-max.xls"},
     .usedCells = 5},
    {.button = "AdvToolBarButton4",
     .caption = "Двускатен покрив +90",
     .index = 3,
     .roofPage = "4-W90",
     .facadePage = "Fasade90",
     .coefficientFile = "roof angle 90 cpe10.xls",
     .description = "Избрана схема - Двускатен покрив 90 градуса",
     .minMaxEnabled = false,
     .blockageEnabled = false,
     .writesWallRow = true,
     .variantChoice = VariantChoice::None,
     .variantFiles = {},
     .usedCells = 4},
    {.button = "AdvToolBarButton5",
     .caption = "Едноскатен покрив 0",
     .index = 4,
     .roofPage = "5-W0",
     .facadePage = "Fasade0",
     .coefficientFile = "roof single 0 cpe10.xls",
     .description = "Избрана схема - Едноскатен покрив 0 градуса",
     .minMaxEnabled = true,
     .blockageEnabled = false,
     .writesWallRow = true,
     .variantChoice = VariantChoice::MinMax,
     .variantFiles = {"roof single 0 cpe10-min.xls", "roof single 0 cpe10-max.xls"},
     .usedCells = 3},
    {.button = "AdvToolBarButton6",
     .caption = "Едноскатен покрив +90",
     .index = 6,
     .roofPage = "7-W90",
     .facadePage = "Fasade90",
     .coefficientFile = "roof single 90 cpe10.xls",
     .description = "Избрана схема - Едноскатен покрив 90 градуса",
     .minMaxEnabled = false,
     .blockageEnabled = false,
     .writesWallRow = true,
     .variantChoice = VariantChoice::None,
     .variantFiles = {},
     .usedCells = 4},
    {.button = "AdvToolBarButton7",
     .caption = "Едноскатен покрив +180",
     .index = 5,
     .roofPage = "6-W180",
     .facadePage = "Fasade0",
     .coefficientFile = "roof single 180 cpe10.xls",
     .description = "Избрана схема - Едноскатен покрив 180 градуса",
     .minMaxEnabled = false,
     .blockageEnabled = false,
     .writesWallRow = true,
     .variantChoice = VariantChoice::None,
     .variantFiles = {},
     .usedCells = 3},
    {.button = "AdvToolBarButton8",
     .caption = "Едноскатен навес",
     .index = 7,
     .roofPage = "8-NAVES",
     .facadePage = "NAVES",
     .coefficientFile = "canopy single.xls",
     .description = "Избрана схема - Едноскатен навес",
     .minMaxEnabled = false,
     .blockageEnabled = true,
     .writesWallRow = false,
     .variantChoice = VariantChoice::Blockage,
     .variantFiles = {"canopy single fimax.xls", "canopy single fi0.xls", "canopy single fi1.xls"},
     .usedCells = 3},
    {.button = "AdvToolBarButton9",
     .caption = "Двускатен навес",
     .index = 8,
     .roofPage = "9-NAVESD",
     .facadePage = "NAVES",
     .coefficientFile = "canopy double.xls",
     .description = "Избрана схема - Двускатен навес",
     .minMaxEnabled = false,
     .blockageEnabled = true,
     .writesWallRow = false,
     .variantChoice = VariantChoice::Blockage,
     .variantFiles = {"canopy double fimax.xls", "canopy double fi0.xls", "canopy double fi1.xls"},
     .usedCells = 4},
}};

// The scheme of toolbar button 1 to 9 (std::out_of_range otherwise).
const Scheme& schemeOfButton(int button);

// The scheme with this schemeIndex; nothing for an index outside 0 to 8.
const Scheme* schemeWithIndex(int schemeIndex);

// The workbook the automatic interpolation loads for the scheme, chosen by
// the item of RadioGroup1 ("Min"/"Max") or RadioGroup4 ("fi max"/"fi 0"/
// "fi 1"). Nothing for the schemes without variants, and nothing when the
// deciding group has no item selected: the table shown is used then.
std::optional<std::string_view> variantFile(int schemeIndex, int minMaxItem, int blockageItem);

// Whether the calculation of the scheme reads cell `cell` (1 to 5) of the
// roof coefficient row.
bool schemeUsesCell(int schemeIndex, std::size_t cell);

} // namespace zarvo::schemes
