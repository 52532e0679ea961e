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
inline constexpr const char* zoneA_Edit = "zoneA_Edit";
inline constexpr const char* zoneB_Edit = "zoneB_Edit";
inline constexpr const char* zoneC_Edit = "zoneC_Edit";
inline constexpr const char* zoneD_Edit = "zoneD_Edit";
inline constexpr const char* zoneE_Edit = "zoneE_Edit";
inline constexpr const char* e020_Edit = "e020_Edit";
inline constexpr const char* e080_Edit = "e080_Edit";
inline constexpr const char* de1_Edit = "de1_Edit";
inline constexpr const char* L0_Edit = "L0_Edit";
inline constexpr const char* L90_Edit = "L90_Edit";
inline constexpr const char* zoneA90_Edit = "zoneA90_Edit";
inline constexpr const char* zoneB90_Edit = "zoneB90_Edit";
inline constexpr const char* zoneC90_Edit = "zoneC90_Edit";
inline constexpr const char* zoneE90_Edit = "zoneE90_Edit";
inline constexpr const char* e0201_Edit = "e0201_Edit";
inline constexpr const char* e0801_Edit = "e0801_Edit";
inline constexpr const char* de_Edit = "de_Edit";
inline constexpr const char* L0902_Edit = "L0902_Edit";
inline constexpr const char* zoneF_Edit = "zoneF_Edit";
inline constexpr const char* zoneG_Edit = "zoneG_Edit";
inline constexpr const char* zoneH_Edit = "zoneH_Edit";
inline constexpr const char* zoneI_Edit = "zoneI_Edit";
inline constexpr const char* b1_Edit = "b1_Edit";
inline constexpr const char* d1_Edit = "d1_Edit";
inline constexpr const char* e025_Edit = "e025_Edit";
inline constexpr const char* e0251_Edit = "e0251_Edit";
inline constexpr const char* W0fb050e_Edit = "W0fb050e_Edit";
inline constexpr const char* e010_Edit = "e010_Edit";
inline constexpr const char* e050_Edit = "e050_Edit";
inline constexpr const char* zoneF90_Edit = "zoneF90_Edit";
inline constexpr const char* zoneG90_Edit = "zoneG90_Edit";
inline constexpr const char* zoneH90_Edit = "zoneH90_Edit";
inline constexpr const char* zoneI90_Edit = "zoneI90_Edit";
inline constexpr const char* L901_Edit = "L901_Edit";
inline constexpr const char* L0901_Edit = "L0901_Edit";
inline constexpr const char* e0101_Edit = "e0101_Edit";
inline constexpr const char* e0501_Edit = "e0501_Edit";
inline constexpr const char* F0_Edit = "F0_Edit";
inline constexpr const char* G0_Edit = "G0_Edit";
inline constexpr const char* H0_Edit = "H0_Edit";
inline constexpr const char* I0_Edit = "I0_Edit";
inline constexpr const char* J0_Edit = "J0_Edit";
inline constexpr const char* W0d025e_Edit = "W0d025e_Edit";
inline constexpr const char* W0db050e_Edit = "W0db050e_Edit";
inline constexpr const char* W0d010e_Edit = "W0d010e_Edit";
inline constexpr const char* F90_Edit = "F90_Edit";
inline constexpr const char* G90_Edit = "G90_Edit";
inline constexpr const char* H90_Edit = "H90_Edit";
inline constexpr const char* I90_Edit = "I90_Edit";
inline constexpr const char* W90d050e_Edit = "W90d050e_Edit";
inline constexpr const char* W90d010e_Edit = "W90d010e_Edit";
inline constexpr const char* zL0_Edit = "zL0_Edit";
inline constexpr const char* zL90_Edit = "zL90_Edit";
inline constexpr const char* ze025_Edit = "ze025_Edit";
inline constexpr const char* ze010_Edit = "ze010_Edit";
inline constexpr const char* W5fb050e_Edit = "W5fb050e_Edit";
inline constexpr const char* zF0_Edit = "zF0_Edit";
inline constexpr const char* zG0_Edit = "zG0_Edit";
inline constexpr const char* zH0_Edit = "zH0_Edit";
inline constexpr const char* w6L180_Edit = "w6L180_Edit";
inline constexpr const char* w6L90_Edit = "w6L90_Edit";
inline constexpr const char* w6e025_Edit = "w6e025_Edit";
inline constexpr const char* w6010_Edit = "w6010_Edit";
inline constexpr const char* W6fb050e_Edit = "W6fb050e_Edit";
inline constexpr const char* zF180_Edit = "zF180_Edit";
inline constexpr const char* zG180_Edit = "zG180_Edit";
inline constexpr const char* zH180_Edit = "zH180_Edit";
inline constexpr const char* w7L90_Edit = "w7L90_Edit";
inline constexpr const char* w7L0_Edit = "w7L0_Edit";
inline constexpr const char* w7e010_Edit = "w7e010_Edit";
inline constexpr const char* e900501_Edit = "e900501_Edit";
inline constexpr const char* zF90_Edit = "zF90_Edit";
inline constexpr const char* zG90_Edit = "zG90_Edit";
inline constexpr const char* zH90_Edit = "zH90_Edit";
inline constexpr const char* zI90_Edit = "zI90_Edit";
inline constexpr const char* Naves_b_Edit = "Naves_b_Edit";
inline constexpr const char* Naves_b10_Edit = "Naves_b10_Edit";
inline constexpr const char* Naves_d_Edit = "Naves_d_Edit";
inline constexpr const char* Naves_d10_Edit = "Naves_d10_Edit";
inline constexpr const char* NavesZoneA_Edit = "NavesZoneA_Edit";
inline constexpr const char* NavesZoneB_Edit = "NavesZoneB_Edit";
inline constexpr const char* NavesZoneC_Edit = "NavesZoneC_Edit";
inline constexpr const char* DNaves_b_Edit = "DNaves_b_Edit";
inline constexpr const char* DNaves_b10_Edit = "DNaves_b10_Edit";
inline constexpr const char* DNaves_d_Edit = "DNaves_d_Edit";
inline constexpr const char* DNaves_d10_Edit = "DNaves_d10_Edit";
inline constexpr const char* DNaves_d05_Edit = "DNaves_d05_Edit";
inline constexpr const char* DNavesZoneA_Edit = "DNavesZoneA_Edit";
inline constexpr const char* DNavesZoneB_Edit = "DNavesZoneB_Edit";
inline constexpr const char* DNavesZoneC_Edit = "DNavesZoneC_Edit";
inline constexpr const char* DNavesZoneD_Edit = "DNavesZoneD_Edit";
inline constexpr const char* reportObjectField = "ReportObject_Edit";
inline constexpr const char* reportAuthorField = "ReportAuthor_Edit";
inline constexpr const char* reportCheckerField = "ReportChecker_Edit";
inline constexpr const char* reportProfileChoice = "ReportProfile_CheckBox";
inline constexpr const char* correlationChoice = "Correlation_CheckBox";
inline constexpr const char* exactRoundingChoice = "ExactRounding_CheckBox";

} // namespace main_names

std::span<const HandlerName<MainWindowModel>> handlerNames(const MainWindowModel*);

// The handlers of the scheme buttons, in the catalogue's order.
std::span<void (MainWindowModel::*const)()> schemeButtonHandlers();

} // namespace zarvo
