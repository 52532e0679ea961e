// The names the main window has outside the program: its own, its
// components' (the driver's "--set WINDOW.NAME", the widgets' object names)
// and its handlers' (app/main_names.cpp).
#pragma once

#include "app/window_names.h"

#include <span>

namespace zarvo {

class MainWindowModel;

namespace main_names {

inline constexpr const char* window = "TForm1";
// The start-up picture, a window the model has no part in.
inline constexpr const char* splash = "AdvSmoothSplashScreen1";
inline constexpr const char* toolbarPages = "AdvToolBarPager1";
inline constexpr const char* qb0Field = "qb0_Edit";
inline constexpr const char* vb0Field = "vb0_Edit";
inline constexpr const char* cseasonField = "cseason_Edit";
inline constexpr const char* cdirField = "cdir_Edit";
inline constexpr const char* terrainCategoryChoice = "ComboBox1";
inline constexpr const char* krField = "kr_Edit";
inline constexpr const char* z0Field = "z0_Edit";
inline constexpr const char* zminField = "zmin_Edit";
inline constexpr const char* townLabel = "CityLabel";
inline constexpr const char* hField = "h_Edit";
inline constexpr const char* dField = "d_Edit";
inline constexpr const char* bField = "b_Edit";
inline constexpr const char* roofPitch = "Edit4";
inline constexpr const char* eField = "emin_Edit";
inline constexpr const char* hdField = "hd_Edit";
inline constexpr const char* cpeChoice = "RadioGroup2";
inline constexpr const char* internalPressureChoice = "RadioGroup3";
inline constexpr const char* coefficientSetChoice = "RadioGroup1";
inline constexpr const char* blockageChoice = "RadioGroup4";
inline constexpr const char* loadedAreaField = "LoadedArea_Edit";
inline constexpr const char* blockageField = "Blockage_Edit";
inline constexpr const char* forceCoefficientField = "Cf_Edit";
inline constexpr const char* forcePressureField = "CfPressure_Edit";
inline constexpr const char* cpiField = "cpi_Edit";
inline constexpr const char* resultsGrid = "StringGrid1";
inline constexpr const char* wallCoefficients = "StringGrid3";
inline constexpr const char* roofCoefficientTable = "StringGrid4";
inline constexpr const char* upperBoundRow = "StringGrid6";
inline constexpr const char* roofCoefficientRow = "StringGrid5";
inline constexpr const char* lowerBoundRow = "StringGrid7";
inline constexpr const char* frameTable = "StringGrid10";
inline constexpr const char* spacingDE = "Edit5";
inline constexpr const char* spacingABC = "Edit6";
inline constexpr const char* spacingFJ = "Edit7";
inline constexpr const char* parameterStagingGrid = "SaveStringGrid";
inline constexpr const char* schemeCaption = "Edit1";
inline constexpr const char* roofPages = "Notebook";
inline constexpr const char* facadePages = "Notebook1";
inline constexpr const char* wall0PressureA = "zoneA_Edit";
inline constexpr const char* wall0PressureB = "zoneB_Edit";
inline constexpr const char* wall0PressureC = "zoneC_Edit";
inline constexpr const char* wall0PressureD = "zoneD_Edit";
inline constexpr const char* wall0PressureE = "zoneE_Edit";
inline constexpr const char* wall0ExtentA = "e020_Edit";
inline constexpr const char* wall0ExtentB = "e080_Edit";
inline constexpr const char* wall0ExtentC = "de1_Edit";
inline constexpr const char* wall0PlanB = "L0_Edit";
inline constexpr const char* wall0PlanD = "L90_Edit";
inline constexpr const char* wall90PressureA = "zoneA90_Edit";
inline constexpr const char* wall90PressureB = "zoneB90_Edit";
inline constexpr const char* wall90PressureC = "zoneC90_Edit";
inline constexpr const char* wall90PressureE = "zoneE90_Edit";
inline constexpr const char* wall90ExtentA = "e0201_Edit";
inline constexpr const char* wall90ExtentB = "e0801_Edit";
inline constexpr const char* wall90ExtentC = "de_Edit";
inline constexpr const char* wall90PlanD = "L0902_Edit";
inline constexpr const char* flat0PressureF = "zoneF_Edit";
inline constexpr const char* flat0PressureG = "zoneG_Edit";
inline constexpr const char* flat0PressureH = "zoneH_Edit";
inline constexpr const char* flat0PressureI = "zoneI_Edit";
inline constexpr const char* flat0PlanB = "b1_Edit";
inline constexpr const char* flat0PlanD = "d1_Edit";
inline constexpr const char* flat0QuarterE = "e025_Edit";
inline constexpr const char* flat0SecondQuarterE = "e0251_Edit";
inline constexpr const char* flat0MiddleWidth = "W0fb050e_Edit";
inline constexpr const char* flat0TenthE = "e010_Edit";
inline constexpr const char* flat0HalfE = "e050_Edit";
inline constexpr const char* flat90PressureF = "zoneF90_Edit";
inline constexpr const char* flat90PressureG = "zoneG90_Edit";
inline constexpr const char* flat90PressureH = "zoneH90_Edit";
inline constexpr const char* flat90PressureI = "zoneI90_Edit";
inline constexpr const char* flat90PlanB = "L901_Edit";
inline constexpr const char* flat90PlanD = "L0901_Edit";
inline constexpr const char* flat90TenthE = "e0101_Edit";
inline constexpr const char* flat90HalfE = "e0501_Edit";
inline constexpr const char* duopitch0PressureF = "F0_Edit";
inline constexpr const char* duopitch0PressureG = "G0_Edit";
inline constexpr const char* duopitch0PressureH = "H0_Edit";
inline constexpr const char* duopitch0PressureI = "I0_Edit";
inline constexpr const char* duopitch0PressureJ = "J0_Edit";
inline constexpr const char* duopitch0QuarterE = "W0d025e_Edit";
inline constexpr const char* duopitch0MiddleWidth = "W0db050e_Edit";
inline constexpr const char* duopitch0TenthE = "W0d010e_Edit";
inline constexpr const char* duopitch90PressureF = "F90_Edit";
inline constexpr const char* duopitch90PressureG = "G90_Edit";
inline constexpr const char* duopitch90PressureH = "H90_Edit";
inline constexpr const char* duopitch90PressureI = "I90_Edit";
inline constexpr const char* duopitch90HalfE = "W90d050e_Edit";
inline constexpr const char* duopitch90TenthE = "W90d010e_Edit";
inline constexpr const char* monopitch0PlanB = "zL0_Edit";
inline constexpr const char* monopitch0PlanD = "zL90_Edit";
inline constexpr const char* monopitch0QuarterE = "ze025_Edit";
inline constexpr const char* monopitch0TenthE = "ze010_Edit";
inline constexpr const char* monopitch0MiddleWidth = "W5fb050e_Edit";
inline constexpr const char* monopitch0PressureF = "zF0_Edit";
inline constexpr const char* monopitch0PressureG = "zG0_Edit";
inline constexpr const char* monopitch0PressureH = "zH0_Edit";
inline constexpr const char* monopitch180PlanB = "w6L180_Edit";
inline constexpr const char* monopitch180PlanD = "w6L90_Edit";
inline constexpr const char* monopitch180QuarterE = "w6e025_Edit";
inline constexpr const char* monopitch180TenthE = "w6010_Edit";
inline constexpr const char* monopitch180MiddleWidth = "W6fb050e_Edit";
inline constexpr const char* monopitch180PressureF = "zF180_Edit";
inline constexpr const char* monopitch180PressureG = "zG180_Edit";
inline constexpr const char* monopitch180PressureH = "zH180_Edit";
inline constexpr const char* monopitch90PlanB = "w7L90_Edit";
inline constexpr const char* monopitch90PlanD = "w7L0_Edit";
inline constexpr const char* monopitch90TenthE = "w7e010_Edit";
inline constexpr const char* monopitch90HalfE = "e900501_Edit";
inline constexpr const char* monopitch90PressureF = "zF90_Edit";
inline constexpr const char* monopitch90PressureG = "zG90_Edit";
inline constexpr const char* monopitch90PressureH = "zH90_Edit";
inline constexpr const char* monopitch90PressureI = "zI90_Edit";
inline constexpr const char* monopitchCanopyPlanB = "Naves_b_Edit";
inline constexpr const char* monopitchCanopyEdgeStripB = "Naves_b10_Edit";
inline constexpr const char* monopitchCanopyPlanD = "Naves_d_Edit";
inline constexpr const char* monopitchCanopyEdgeStripD = "Naves_d10_Edit";
inline constexpr const char* monopitchCanopyPressureA = "NavesZoneA_Edit";
inline constexpr const char* monopitchCanopyPressureB = "NavesZoneB_Edit";
inline constexpr const char* monopitchCanopyPressureC = "NavesZoneC_Edit";
inline constexpr const char* duopitchCanopyPlanB = "DNaves_b_Edit";
inline constexpr const char* duopitchCanopyEdgeStripB = "DNaves_b10_Edit";
inline constexpr const char* duopitchCanopyPlanD = "DNaves_d_Edit";
inline constexpr const char* duopitchCanopyEdgeStripD = "DNaves_d10_Edit";
inline constexpr const char* duopitchCanopyRidgeStrip = "DNaves_d05_Edit";
inline constexpr const char* duopitchCanopyPressureA = "DNavesZoneA_Edit";
inline constexpr const char* duopitchCanopyPressureB = "DNavesZoneB_Edit";
inline constexpr const char* duopitchCanopyPressureC = "DNavesZoneC_Edit";
inline constexpr const char* duopitchCanopyPressureD = "DNavesZoneD_Edit";
inline constexpr const char* reportObjectField = "ReportObject_Edit";
inline constexpr const char* reportAuthorField = "ReportAuthor_Edit";
inline constexpr const char* reportCheckerField = "ReportChecker_Edit";
inline constexpr const char* reportProfileChoice = "ReportProfile_CheckBox";
inline constexpr const char* correlationChoice = "Correlation_CheckBox";
inline constexpr const char* exactRoundingChoice = "ExactRounding_CheckBox";

} // namespace main_names

std::span<const HandlerName<MainWindowModel>> handlerNames(const MainWindowModel*);

// The names of the scheme buttons and their handlers, one a scheme in the
// catalogue's order; each runs MainWindowModel::selectScheme with its
// scheme.
std::span<const HandlerName<MainWindowModel>> schemeButtons();

} // namespace zarvo
