// The model of the main window: every named field, grid and choice of the
// window, and its event handlers. The handlers live in several files by
// subject (start-up and shell, calculation, scheme selection and
// interpolation, frame command).
#pragma once

#include "app/main_names.h"
#include "calc/input.h"
#include "calc/zones.h"
#include "cases/case_input.h"
#include "cases/case_result.h"
#include "core/components.h"
#include "core/form.h"
#include "core/prompts.h"
#include "report/document.h"
#include "schemes/coefficient_rows.h"
#include "schemes/coefficient_table.h"
#include "schemes/scheme_catalogue.h"
#include "schemes/table_choice.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zarvo {

class DataFolder;
class ScreenCapture;
class AboutWindowModel;
class TownsWindowModel;
class ConversionWindowModel;
class FrameWindowModel;
class LoadCasesWindowModel;
class HelpWindowModel;
class InterpolationWindowModel;
class TerrainWindowModel;
class WindProfileWindowModel;
class ReportWriter;
class SettingsWriter;

// The side windows the main window opens; linked by the application once
// they exist.
struct SideWindows {
    AboutWindowModel* about = nullptr;
    TerrainWindowModel* terrain = nullptr;
    TownsWindowModel* cities = nullptr;
    HelpWindowModel* help = nullptr;
    InterpolationWindowModel* interpolation = nullptr;
    ConversionWindowModel* conversion = nullptr;
    WindProfileWindowModel* windProfile = nullptr;
};

// Start-up texts that a parameter file without their rows restores.
inline constexpr std::string_view kStartUpLoadedArea = "10";
inline constexpr std::string_view kStartUpBlockage = "0.5";

class MainWindowModel : public Form {
public:
    MainWindowModel(Prompts& prompts, DataFolder& dataFolder);

    // Windows created after this one, linked by the application.
    void linkFrameWindow(FrameWindowModel& frameModel) { frameModel_ = &frameModel; }
    void linkLoadCasesWindow(LoadCasesWindowModel& casesModel) { loadCasesModel_ = &casesModel; }
    void linkSideWindows(const SideWindows& windows) { sideWindows_ = windows; }
    // The view that can picture the window; none without a display.
    void setScreenCapture(ScreenCapture* capture) { screenCapture_ = capture; }

    // --- Start-up and shell
    void start();
    void chooseInternalPressure(); // the cpi item into cpiField
    // cpeChoice: the coefficient table and the wall row for the loaded area.
    void chooseLoadedArea();
    void exit();                  // "Изход": asks "Изход?"
    void chooseTerrainCategory(); // the terrain table into z0, kr and zmin

    // --- Toolbar buttons that open the side windows
    void openTownsWindow();         // "Карта"
    void openTerrainWindow();       // "Терен"
    void openWindProfileWindow();   // "Ветрови профил по височина"
    void openHelpWindow();          // "Указания"
    void openAboutWindow();         // "За програмата"
    void openConversionWindow();    // "Скорост"
    void openInterpolationWindow(); // "Интерполация"

    // --- Files: capture, parameter file, frame table export
    void captureScreen();    // "Записка (capture screen)"
    void saveParameters();   // "Запис на параметри"
    void readParameters();   // "Четене на параметри"
    void exportFrameTable(); // frame table "Запис в excel"

    // --- Scheme selection (toolbar page "Вид на покрива и посока на вятъра"):
    // every scheme button runs it with its scheme (main_names.cpp).
    void selectScheme(const schemes::Scheme& scheme);

    // --- Roof coefficient table and interpolation
    void chooseLowerBound();         // "Долна граница"
    void chooseUpperBound();         // "Горна граница"
    void chooseFlatRoofRow();        // "Плосък покрив"
    void interpolateManually();      // "Ръчна интерполация"
    void interpolateAutomatically(); // "I.Автоматична интерполация"
    void clearRoofRows();            // "Изчисти"

    // --- Calculation
    void calculate(); // "II.Изчисление"

    // --- Load cases
    // "Товарни случаи": every load case of the building, in its window.
    void showLoadCases();

    // --- Frame command
    void calculateFrame();  // "III.За една рамка"
    void swapSpacings();    // swap of the two column spacings
    void clearFrameTable(); // frame table "Изчисти"

    // The loaded area cpeChoice stands for [m²]: 10 for "Cpe10", 1 for
    // "Cpe1", loadedAreaField's number for "A =" (its text when it is none).
    calc::Input loadedArea() const;
    // The blockage blockageChoice stands for: none for "fi max" (the
    // maximum), 0, 1, or blockageField's φ for "fi =".
    std::optional<double> blockage() const;

    // Selected scheme, 0 to 8.
    int schemeIndex = 0;

    // The tabbed toolbar's pages.
    PageControl toolbarPages{
        *this,
        main_names::toolbarPages,
        {"Натоварване", "Вид на покрива и посока на вятъра", "Запис/Четене", "Помощ"}};

    // --- Site wind inputs
    TextField qb0Field{*this, main_names::qb0Field, "0.43"};
    TextField vb0Field{*this, main_names::vb0Field, "26.1"};
    TextField cseasonField{*this, main_names::cseasonField, "1"};
    TextField cdirField{*this, main_names::cdirField, "1"};
    ComboBox terrainCategoryChoice{
        *this, main_names::terrainCategoryChoice, {"0", "I", "II", "III", "IV"}, "IV"};
    TextField krField{*this, main_names::krField, "0.2343", false};
    TextField z0Field{*this, main_names::z0Field, "1"};
    TextField zminField{*this, main_names::zminField, "10"};
    TextField townLabel{*this, main_names::townLabel, "......."};

    // --- Building geometry
    TextField hField{*this, main_names::hField, "6"};
    TextField dField{*this, main_names::dField, "12"};
    TextField bField{*this, main_names::bField, "30"};
    TextField roofPitch{*this, main_names::roofPitch, "18"};
    TextField eField{*this, main_names::eField, ""};
    TextField hdField{*this, main_names::hdField, "0"};

    // --- Coefficients
    // The loaded area the building's coefficients are for: cpe,10, cpe,1 or
    // A m² from loadedAreaField (enabled for the building schemes).
    RadioGroup cpeChoice{*this, main_names::cpeChoice, {"Cpe10", "Cpe1", "A ="}, 0};
    TextField loadedAreaField{*this, main_names::loadedAreaField, std::string(kStartUpLoadedArea)};
    RadioGroup internalPressureChoice{*this, main_names::internalPressureChoice, {"Max", "Min"}, 0};
    RadioGroup coefficientSetChoice{
        *this, main_names::coefficientSetChoice, {"Min", "Max"}, 0, false};
    // A canopy's blockage; "fi =" takes φ from blockageField.
    RadioGroup blockageChoice{
        *this, main_names::blockageChoice, {"fi max", "fi 0", "fi 1", "fi ="}, 0, false};
    TextField blockageField{*this, main_names::blockageField, std::string(kStartUpBlockage), false};
    // A canopy's overall force coefficient cf, interpolated or typed, and
    // the pressure cf * qp the calculation writes.
    TextField forceCoefficientField{*this, main_names::forceCoefficientField, "", false};
    TextField forcePressureField{*this, main_names::forcePressureField};
    // The internal pressure coefficient, set by internalPressureChoice.
    ComboBox cpiField{*this, main_names::cpiField, {"-0.3", "0.2"}, "-0.3"};

    Grid resultsGrid{*this, main_names::resultsGrid, 7, 3, 0, 2};     // results
    Grid wallCoefficients{*this, main_names::wallCoefficients, 5, 1}; // wall coefficients A-E
    Grid roofCoefficientTable{*this, main_names::roofCoefficientTable, 7, 70, 2,
                              2};                                         // roof coefficient table
    Grid upperBoundRow{*this, main_names::upperBoundRow, 6, 1};           // upper bound
    Grid roofCoefficientRow{*this, main_names::roofCoefficientRow, 6, 1}; // roof coefficient row
    Grid lowerBoundRow{*this, main_names::lowerBoundRow, 6, 1};           // lower bound

    // --- Frame table and spacings
    Grid frameTable{*this, main_names::frameTable, 4, 11, 1, 1};
    TextField spacingDE{*this, main_names::spacingDE, "6"};   // spacing of D, E
    TextField spacingABC{*this, main_names::spacingABC, "4"}; // spacing of A, B, C
    TextField spacingFJ{*this, main_names::spacingFJ, "2"};   // spacing of F-J

    // --- Parameter file staging grid, never shown
    Grid parameterStagingGrid{*this, main_names::parameterStagingGrid, 2, 50};

    // --- Scheme display
    TextField schemeCaption{*this, main_names::schemeCaption, ""};
    // One roof page a scheme, and the facade pages, as the catalogue names
    // them.
    PageControl roofPages{*this, main_names::roofPages, schemes::roofPageNames()};
    PageControl facadePages{*this, main_names::facadePages, schemes::facadePageNames()};

    // The result fields of the notebook pages, each named for its page's
    // wind direction and form and for what it holds: PressureX the net
    // pressure of zone X [kN/m²]; PlanB, PlanD the plan's sides; ExtentX
    // the side wall's zone X; HalfE, QuarterE, TenthE e/2, e/4, e/10;
    // MiddleWidth b − e/2; a canopy's EdgeStripB (b/10), EdgeStripD (d/10)
    // and RidgeStrip (d/5) [m]. Their driver's names are in the name table.

    // Walls, page "Fasade0"
    TextField wall0PressureA{*this, main_names::wall0PressureA};
    TextField wall0PressureB{*this, main_names::wall0PressureB};
    TextField wall0PressureC{*this, main_names::wall0PressureC};
    TextField wall0PressureD{*this, main_names::wall0PressureD};
    TextField wall0PressureE{*this, main_names::wall0PressureE};
    TextField wall0ExtentA{*this, main_names::wall0ExtentA};
    TextField wall0ExtentB{*this, main_names::wall0ExtentB};
    TextField wall0ExtentC{*this, main_names::wall0ExtentC};
    TextField wall0PlanB{*this, main_names::wall0PlanB};
    TextField wall0PlanD{*this, main_names::wall0PlanD};
    // Walls, page "Fasade90"
    TextField wall90PressureA{*this, main_names::wall90PressureA};
    TextField wall90PressureB{*this, main_names::wall90PressureB};
    TextField wall90PressureC{*this, main_names::wall90PressureC};
    TextField wall90PressureE{*this, main_names::wall90PressureE};
    TextField wall90ExtentA{*this, main_names::wall90ExtentA};
    TextField wall90ExtentB{*this, main_names::wall90ExtentB};
    TextField wall90ExtentC{*this, main_names::wall90ExtentC};
    TextField wall90PlanD{*this, main_names::wall90PlanD};

    // Flat roof, pages "1-W0" and "2-W90"
    TextField flat0PressureF{*this, main_names::flat0PressureF};
    TextField flat0PressureG{*this, main_names::flat0PressureG};
    TextField flat0PressureH{*this, main_names::flat0PressureH};
    TextField flat0PressureI{*this, main_names::flat0PressureI};
    TextField flat0PlanB{*this, main_names::flat0PlanB};
    TextField flat0PlanD{*this, main_names::flat0PlanD};
    TextField flat0QuarterE{*this, main_names::flat0QuarterE};
    TextField flat0SecondQuarterE{*this, main_names::flat0SecondQuarterE};
    TextField flat0MiddleWidth{*this, main_names::flat0MiddleWidth};
    TextField flat0TenthE{*this, main_names::flat0TenthE};
    TextField flat0HalfE{*this, main_names::flat0HalfE};
    TextField flat90PressureF{*this, main_names::flat90PressureF};
    TextField flat90PressureG{*this, main_names::flat90PressureG};
    TextField flat90PressureH{*this, main_names::flat90PressureH};
    TextField flat90PressureI{*this, main_names::flat90PressureI};
    TextField flat90PlanB{*this, main_names::flat90PlanB};
    TextField flat90PlanD{*this, main_names::flat90PlanD};
    TextField flat90TenthE{*this, main_names::flat90TenthE};
    TextField flat90HalfE{*this, main_names::flat90HalfE};

    // Duopitch roof, pages "3-W0" and "4-W90"
    TextField duopitch0PressureF{*this, main_names::duopitch0PressureF};
    TextField duopitch0PressureG{*this, main_names::duopitch0PressureG};
    TextField duopitch0PressureH{*this, main_names::duopitch0PressureH};
    TextField duopitch0PressureI{*this, main_names::duopitch0PressureI};
    TextField duopitch0PressureJ{*this, main_names::duopitch0PressureJ};
    TextField duopitch0QuarterE{*this, main_names::duopitch0QuarterE};
    TextField duopitch0MiddleWidth{*this, main_names::duopitch0MiddleWidth};
    TextField duopitch0TenthE{*this, main_names::duopitch0TenthE};
    TextField duopitch90PressureF{*this, main_names::duopitch90PressureF};
    TextField duopitch90PressureG{*this, main_names::duopitch90PressureG};
    TextField duopitch90PressureH{*this, main_names::duopitch90PressureH};
    TextField duopitch90PressureI{*this, main_names::duopitch90PressureI};
    TextField duopitch90HalfE{*this, main_names::duopitch90HalfE};
    TextField duopitch90TenthE{*this, main_names::duopitch90TenthE};

    // Monopitch roof, pages "5-W0", "6-W180", "7-W90"
    TextField monopitch0PlanB{*this, main_names::monopitch0PlanB};
    TextField monopitch0PlanD{*this, main_names::monopitch0PlanD};
    TextField monopitch0QuarterE{*this, main_names::monopitch0QuarterE};
    TextField monopitch0TenthE{*this, main_names::monopitch0TenthE};
    TextField monopitch0MiddleWidth{*this, main_names::monopitch0MiddleWidth};
    TextField monopitch0PressureF{*this, main_names::monopitch0PressureF};
    TextField monopitch0PressureG{*this, main_names::monopitch0PressureG};
    TextField monopitch0PressureH{*this, main_names::monopitch0PressureH};
    TextField monopitch180PlanB{*this, main_names::monopitch180PlanB};
    TextField monopitch180PlanD{*this, main_names::monopitch180PlanD};
    TextField monopitch180QuarterE{*this, main_names::monopitch180QuarterE};
    TextField monopitch180TenthE{*this, main_names::monopitch180TenthE};
    TextField monopitch180MiddleWidth{*this, main_names::monopitch180MiddleWidth};
    TextField monopitch180PressureF{*this, main_names::monopitch180PressureF};
    TextField monopitch180PressureG{*this, main_names::monopitch180PressureG};
    TextField monopitch180PressureH{*this, main_names::monopitch180PressureH};
    TextField monopitch90PlanB{*this, main_names::monopitch90PlanB};
    TextField monopitch90PlanD{*this, main_names::monopitch90PlanD};
    TextField monopitch90TenthE{*this, main_names::monopitch90TenthE};
    TextField monopitch90HalfE{*this, main_names::monopitch90HalfE};
    TextField monopitch90PressureF{*this, main_names::monopitch90PressureF};
    TextField monopitch90PressureG{*this, main_names::monopitch90PressureG};
    TextField monopitch90PressureH{*this, main_names::monopitch90PressureH};
    TextField monopitch90PressureI{*this, main_names::monopitch90PressureI};

    // Canopies, pages "8-NAVES" and "9-NavesD"
    TextField monopitchCanopyPlanB{*this, main_names::monopitchCanopyPlanB};
    TextField monopitchCanopyEdgeStripB{*this, main_names::monopitchCanopyEdgeStripB};
    TextField monopitchCanopyPlanD{*this, main_names::monopitchCanopyPlanD};
    TextField monopitchCanopyEdgeStripD{*this, main_names::monopitchCanopyEdgeStripD};
    TextField monopitchCanopyPressureA{*this, main_names::monopitchCanopyPressureA};
    TextField monopitchCanopyPressureB{*this, main_names::monopitchCanopyPressureB};
    TextField monopitchCanopyPressureC{*this, main_names::monopitchCanopyPressureC};
    TextField duopitchCanopyPlanB{*this, main_names::duopitchCanopyPlanB};
    TextField duopitchCanopyEdgeStripB{*this, main_names::duopitchCanopyEdgeStripB};
    TextField duopitchCanopyPlanD{*this, main_names::duopitchCanopyPlanD};
    TextField duopitchCanopyEdgeStripD{*this, main_names::duopitchCanopyEdgeStripD};
    TextField duopitchCanopyRidgeStrip{*this, main_names::duopitchCanopyRidgeStrip};
    TextField duopitchCanopyPressureA{*this, main_names::duopitchCanopyPressureA};
    TextField duopitchCanopyPressureB{*this, main_names::duopitchCanopyPressureB};
    TextField duopitchCanopyPressureC{*this, main_names::duopitchCanopyPressureC};
    TextField duopitchCanopyPressureD{*this, main_names::duopitchCanopyPressureD};

    // --- Calculation report (toolbar page "Запис/Четене", main_report.cpp):
    // the calculation and the frame command for both internal pressure
    // cases, run on copies of this window, laid out on A4 pages.
    void writePdfReport(); // "Записка (PDF)"
    void printReport();    // "Печат"
    // The Qt layer that lays the report out; none in a build without it.
    void setReportWriter(ReportWriter* writer) { reportWriter_ = writer; }
    // Where the report's heading is kept between runs; its texts go into
    // the fields at once.
    void setReportHeadingStore(SettingsWriter* store);
    TextField reportObjectField{*this, main_names::reportObjectField, ""};   // "Обект"
    TextField reportAuthorField{*this, main_names::reportAuthorField, ""};   // "Изготвил"
    TextField reportCheckerField{*this, main_names::reportCheckerField, ""}; // "Проверил"
    CheckBox reportProfileChoice{*this, main_names::reportProfileChoice, "с ветрови профил"};
    // The load cases' lack of correlation, EN 7.2.2(3).
    CheckBox correlationChoice{*this, main_names::correlationChoice,
                               "Липса на корелация между наветрена и подветрена стена, 7.2.2(3)"};

    // --- Rounding (main_exact_rounding.cpp)
    // Checked: no value is rounded before it is used, and shown values are
    // rounded once, at the end. A user setting, kept in the settings file.
    CheckBox exactRoundingChoice{*this, main_names::exactRoundingChoice,
                                 "без междинно закръгляване"};
    void chooseRounding(); // the check box's click: the setting is kept
    Rounding rounding() const;
    // Where the choice is kept between runs; the box takes its value at once.
    void setRoundingStore(SettingsWriter* store);
    // The last calculation's results as the case service gave them,
    // unrounded in exact; none before the first run and after a failed one.
    const std::optional<cases::CaseResult>& lastCase() const { return exact_.lastCase; }
    // A number the window computed, kept beside the text it shows for it
    // (exact only): a cell or field that still shows that text stands for
    // the number, one the user changed is read as typed.
    struct KeptNumber {
        std::string text;
        double value;
    };
    static std::optional<double> keptValue(const std::optional<KeptNumber>& kept,
                                           const std::string& text);
    // For the calculation run (main_calculation_*.cpp): the numbers it
    // takes beside the typed rows' texts, and the run's results to keep
    // beside the texts it wrote.
    void fillKeptNumbers(cases::TypedRows& rows) const;
    void keepCase(cases::CaseResult result);

private:
    // Pieces that several handlers share.
    void writeResultsHeaders();
    void writeFrameTableHeaders();
    void writeDefaultWallRow();
    // The wall row and the roof table follow the loaded area while they are
    // the program's own: a wall cell that still holds the text the program
    // wrote is written anew for the area, and a table made for another area
    // is made again, with the roof row the program took from it.
    void followLoadedArea();
    void followLoadedAreaInWallRow(double area);
    void emptyFrameTable();
    // Loads a data workbook by its bare name from the data folder into a
    // grid; FileError when it cannot be read (the grid then stays as it was).
    void loadDataTable(std::string_view fileName, Grid& grid);

    // The coefficient table `file` (a workbook as the catalogue names it)
    // into roofCoefficientTable: for a building, its cpe,1 twin or the
    // table for A m² when cpeChoice says so.
    void loadCoefficientTable(const schemes::Scheme& scheme, std::string_view file);
    // The table of a choice: a workbook, or two made into one.
    void loadTable(const schemes::TableChoice& choice);
    // The loaded-area and blockage choices with their fields, as a case
    // takes them for its tables.
    cases::CaseInput tableChoices() const;
    // The table the automatic interpolation works on, loaded for the
    // choices of the window: the Min/Max or blockage variant, the loaded
    // area. A cpe,10 table without variants is used as it stands.
    void loadInterpolationTable();
    // A canopy's cf into forceCoefficientField: between the pitches of the
    // bound rows when `manual`, else at the pitch as the automatic
    // interpolation takes its rows. Nothing for a building.
    void writeForceCoefficient(bool manual);

    // What the program last wrote where the loaded area acts, for
    // followLoadedArea: the wall row's texts; the table made for an area
    // with that area; how the roof row came from it, and its texts.
    enum class RoofRowSource { Other, FlatPick, Interpolation };
    struct AreaTable {
        schemes::TableChoice choice;
        double area;
    };
    struct LoadedAreaWrites {
        // None for a cell the program has not written for an area.
        std::array<std::optional<std::string>, calc::kWallCoefCount> wallRow;
        std::optional<AreaTable> table;
        RoofRowSource roofRowSource = RoofRowSource::Other;
        std::size_t pickedRow = 0;
        double interpolatedPitch = 0;
        TextGrid roofRow;
    };
    LoadedAreaWrites areaWrites_;
    // One number per cell of a one-row grid of the roof table's layout.
    using KeptRow = std::array<std::optional<KeptNumber>, schemes::kCoefficientCount + 1>;
    void keepRoofRow(RoofRowSource source);
    // The flat roof's pick of table row `row` into roofCoefficientRow.
    void pickFlatRoofRow(std::size_t row);
    // A bound pick: the table row selected into `grid`.
    void pickBound(Grid& grid, KeptRow& kept);
    // A bound row grid with the numbers kept behind its texts, and back.
    schemes::BoundRow boundRow(const Grid& grid, const KeptRow& kept) const;
    void showBoundRow(schemes::BoundRow row, Grid& grid, KeptRow& kept) const;

    // The numbers behind the texts the window wrote in exact
    // (main_exact_rounding.cpp).
    struct ExactNumbers {
        KeptRow roofRow;
        // The bound rows' numbers as copied from the table (a blend's value
        // behind the rounded text it shows).
        KeptRow upperRow;
        KeptRow lowerRow;
        std::array<std::optional<KeptNumber>, calc::kWallCoefCount> wallRow;
        std::optional<KeptNumber> cf;
        std::array<std::optional<KeptNumber>, calc::kZoneCount> framePressures;
        std::optional<cases::CaseResult> lastCase;
        // The table loaded into roofCoefficientTable, as numbers.
        std::optional<schemes::CoefficientTable> table;
    };
    ExactNumbers exact_;
    SettingsWriter* roundingStore_ = nullptr;
    // The coefficients just written into roofCoefficientRow's cells 1 to 5.
    void keepRoofNumbers(const std::array<double, calc::kRoofCoefCount>& values);
    // roofCoefficientTable as numbers: the table loaded, while the grid
    // shows its texts; else the grid's texts parsed.
    schemes::CoefficientTable shownTable() const;
    // The wall row for a loaded area into the cells that `write` allows.
    template <class Write> void writeWallRow(double area, Write write);
    void keepNumber(std::optional<KeptNumber>& kept, const std::string& text, double value) const;

    Prompts& prompts_;
    DataFolder& dataFolder_;
    FrameWindowModel* frameModel_ = nullptr;
    LoadCasesWindowModel* loadCasesModel_ = nullptr;
    SideWindows sideWindows_;
    ScreenCapture* screenCapture_ = nullptr;
    // The calculation report (main_report.cpp).
    std::optional<report::Document> makeReport();
    void keepReportHeading();
    std::vector<std::pair<std::string_view, TextField*>> reportHeadingFields();
    ReportWriter* reportWriter_ = nullptr;
    SettingsWriter* reportHeadingStore_ = nullptr;
};

} // namespace zarvo
