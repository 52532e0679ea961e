// The model of the main window: every named field, grid and choice of the
// window, and its event handlers. The handlers live in several files by
// subject (start-up and shell, calculation, scheme selection and
// interpolation, frame command).
#pragma once

#include "core/components.h"
#include "core/form.h"
#include "core/prompts.h"
#include "schemes/scheme_catalogue.h"

#include <string_view>

namespace zarvo {

class DataFolder;
class ScreenCapture;
class TAboutForm;
class TForm2;
class TForm3;
class TFrameForm;
class THelp_Form;
class TInterpol_Form;
class TTerrain_Form;
class TWindHeightForm;

// The side windows the main window opens; linked by the application once
// they exist.
struct SideWindows {
    TAboutForm* about = nullptr;
    TTerrain_Form* terrain = nullptr;
    TForm2* cities = nullptr;
    THelp_Form* help = nullptr;
    TInterpol_Form* interpolation = nullptr;
    TForm3* conversion = nullptr;
    TWindHeightForm* windProfile = nullptr;
};

class TForm1 : public Form {
public:
    TForm1(Prompts& prompts, DataFolder& dataFolder);

    // Windows created after this one, linked by the application.
    void linkFrameForm(TFrameForm& frameForm) { frameForm_ = &frameForm; }
    void linkSideWindows(const SideWindows& windows) { sideWindows_ = windows; }
    // The view that can picture the window; none without a display.
    void setScreenCapture(ScreenCapture* capture) { screenCapture_ = capture; }

    // --- Start-up and shell
    void FormCreate();
    void RadioGroup3Click();
    void BitBtn2Click();
    void ComboBox1Change();

    // --- Toolbar buttons that open the side windows
    void AdvToolBarButton10Click(); // "Карта"
    void AdvToolBarButton11Click(); // "Терен"
    void AdvToolBarButton19Click(); // "Ветрови профил по височина"
    void AdvToolBarButton13Click(); // "Указания"
    void AdvToolBarButton14Click(); // "За програмата"
    void AdvToolBarButton15Click(); // "Скорост"
    void AdvToolBarButton16Click(); // "Интерполация"

    // --- Files: capture, parameter file, frame table export
    void AdvToolBarButton12Click(); // "Записка (capture screen)"
    void AdvToolBarButton17Click(); // "Запис на параметри"
    void AdvToolBarButton18Click(); // "Четене на параметри"
    void MenuItem1Click();          // frame table "Запис в excel"

    // --- Scheme selection (toolbar page "Вид на покрива и посока на вятъра")
    void AdvToolBarButton1Click();
    void AdvToolBarButton2Click();
    void AdvToolBarButton3Click();
    void AdvToolBarButton4Click();
    void AdvToolBarButton5Click();
    void AdvToolBarButton6Click();
    void AdvToolBarButton7Click();
    void AdvToolBarButton8Click();
    void AdvToolBarButton9Click();

    // --- Roof coefficient table and interpolation
    void N2Click();      // "Долна граница"
    void N1Click();      // "Горна граница"
    void N4Click();      // "Плосък покрив"
    void BitBtn3Click(); // "Ръчна интерполация"
    void BitBtn9Click(); // "I.Автоматична интерполация"
    void Button1Click(); // "Изчисти"

    // --- Calculation
    void BitBtn4Click(); // "II.Изчисление"

    // --- Frame command
    void BitBtn5Click(); // "III.За една рамка"
    void BitBtn8Click(); // swap of the two column spacings
    void N6Click();      // frame table "Изчисти"

    // Selected scheme, 0 to 8.
    int schemeIndex = 0;

    // The tabbed toolbar's pages.
    PageControl AdvToolBarPager1{
        *this,
        "AdvToolBarPager1",
        {"Натоварване", "Вид на покрива и посока на вятъра", "Запис/Четене", "Помощ"}};

    // --- Site wind inputs
    TextField qb0_Edit{*this, "qb0_Edit", "0.43"};
    TextField vb0_Edit{*this, "vb0_Edit", "26.1"};
    TextField cseason_Edit{*this, "cseason_Edit", "1"};
    TextField cdir_Edit{*this, "cdir_Edit", "1"};
    ComboBox ComboBox1{*this, "ComboBox1", {"0", "I", "II", "III", "IV"}, "IV"};
    TextField kr_Edit{*this, "kr_Edit", "0.2343", false};
    TextField z0_Edit{*this, "z0_Edit", "1"};
    TextField zmin_Edit{*this, "zmin_Edit", "10"};
    TextField CityLabel{*this, "CityLabel", "......."};

    // --- Building geometry
    TextField h_Edit{*this, "h_Edit", "6"};
    TextField d_Edit{*this, "d_Edit", "12"};
    TextField b_Edit{*this, "b_Edit", "30"};
    TextField Edit4{*this, "Edit4", "18"};
    TextField emin_Edit{*this, "emin_Edit", ""};
    TextField hd_Edit{*this, "hd_Edit", "0"};

    // --- Coefficients
    RadioGroup RadioGroup2{*this, "RadioGroup2", {"Cpe10", "Cpe1"}, 0, false};
    RadioGroup RadioGroup3{*this, "RadioGroup3", {"Max", "Min"}, 0};
    RadioGroup RadioGroup1{*this, "RadioGroup1", {"Min", "Max"}, 0, false};
    RadioGroup RadioGroup4{*this, "RadioGroup4", {"fi max", "fi 0", "fi 1"}, 0, false};
    // The internal pressure coefficient, set by RadioGroup3.
    ComboBox cpi_Edit{*this, "cpi_Edit", {"-0.3", "0.2"}, "-0.3"};

    Grid StringGrid1{*this, "StringGrid1", 7, 3, 0, 2};  // results
    Grid StringGrid3{*this, "StringGrid3", 5, 1};        // wall coefficients A-E
    Grid StringGrid4{*this, "StringGrid4", 7, 70, 2, 2}; // roof coefficient table
    Grid StringGrid6{*this, "StringGrid6", 6, 1};        // upper bound
    Grid StringGrid5{*this, "StringGrid5", 6, 1};        // roof coefficient row
    Grid StringGrid7{*this, "StringGrid7", 6, 1};        // lower bound

    // --- Frame table and spacings
    Grid StringGrid10{*this, "StringGrid10", 4, 11, 1, 1};
    TextField Edit5{*this, "Edit5", "6"}; // spacing of D, E
    TextField Edit6{*this, "Edit6", "4"}; // spacing of A, B, C
    TextField Edit7{*this, "Edit7", "2"}; // spacing of F-J

    // --- Parameter file staging grid, never shown
    Grid SaveStringGrid{*this, "SaveStringGrid", 2, 50};

    // --- Scheme display
    TextField Edit1{*this, "Edit1", ""};
    // One roof page a scheme, and the facade pages, as the catalogue names
    // them.
    PageControl Notebook{*this, "Notebook", schemes::roofPageNames()};
    PageControl Notebook1{*this, "Notebook1", schemes::facadePageNames()};

    // Walls, page "Fasade0"
    TextField zoneA_Edit{*this, "zoneA_Edit"};
    TextField zoneB_Edit{*this, "zoneB_Edit"};
    TextField zoneC_Edit{*this, "zoneC_Edit"};
    TextField zoneD_Edit{*this, "zoneD_Edit"};
    TextField zoneE_Edit{*this, "zoneE_Edit"};
    TextField e020_Edit{*this, "e020_Edit"};
    TextField e080_Edit{*this, "e080_Edit"};
    TextField de1_Edit{*this, "de1_Edit"};
    TextField L0_Edit{*this, "L0_Edit"};
    TextField L90_Edit{*this, "L90_Edit"};
    // Walls, page "Fasade90"
    TextField zoneA90_Edit{*this, "zoneA90_Edit"};
    TextField zoneB90_Edit{*this, "zoneB90_Edit"};
    TextField zoneC90_Edit{*this, "zoneC90_Edit"};
    TextField zoneE90_Edit{*this, "zoneE90_Edit"};
    TextField e0201_Edit{*this, "e0201_Edit"};
    TextField e0801_Edit{*this, "e0801_Edit"};
    TextField de_Edit{*this, "de_Edit"};
    TextField L0902_Edit{*this, "L0902_Edit"};

    // Flat roof, pages "1-W0" and "2-W90"
    TextField zoneF_Edit{*this, "zoneF_Edit"};
    TextField zoneG_Edit{*this, "zoneG_Edit"};
    TextField zoneH_Edit{*this, "zoneH_Edit"};
    TextField zoneI_Edit{*this, "zoneI_Edit"};
    TextField b1_Edit{*this, "b1_Edit"};
    TextField d1_Edit{*this, "d1_Edit"};
    TextField e025_Edit{*this, "e025_Edit"};
    TextField e0251_Edit{*this, "e0251_Edit"};
    TextField W0fb050e_Edit{*this, "W0fb050e_Edit"};
    TextField e010_Edit{*this, "e010_Edit"};
    TextField e050_Edit{*this, "e050_Edit"};
    TextField zoneF90_Edit{*this, "zoneF90_Edit"};
    TextField zoneG90_Edit{*this, "zoneG90_Edit"};
    TextField zoneH90_Edit{*this, "zoneH90_Edit"};
    TextField zoneI90_Edit{*this, "zoneI90_Edit"};
    TextField L901_Edit{*this, "L901_Edit"};
    TextField L0901_Edit{*this, "L0901_Edit"};
    TextField e0101_Edit{*this, "e0101_Edit"};
    TextField e0501_Edit{*this, "e0501_Edit"};

    // Duopitch roof, pages "3-W0" and "4-W90"
    TextField F0_Edit{*this, "F0_Edit"};
    TextField G0_Edit{*this, "G0_Edit"};
    TextField H0_Edit{*this, "H0_Edit"};
    TextField I0_Edit{*this, "I0_Edit"};
    TextField J0_Edit{*this, "J0_Edit"};
    TextField W0d025e_Edit{*this, "W0d025e_Edit"};
    TextField W0db050e_Edit{*this, "W0db050e_Edit"};
    TextField W0d010e_Edit{*this, "W0d010e_Edit"};
    TextField F90_Edit{*this, "F90_Edit"};
    TextField G90_Edit{*this, "G90_Edit"};
    TextField H90_Edit{*this, "H90_Edit"};
    TextField I90_Edit{*this, "I90_Edit"};
    TextField W90d050e_Edit{*this, "W90d050e_Edit"};
    TextField W90d010e_Edit{*this, "W90d010e_Edit"};

    // Monopitch roof, pages "5-W0", "6-W180", "7-W90"
    TextField zL0_Edit{*this, "zL0_Edit"};
    TextField zL90_Edit{*this, "zL90_Edit"};
    TextField ze025_Edit{*this, "ze025_Edit"};
    TextField ze010_Edit{*this, "ze010_Edit"};
    TextField W5fb050e_Edit{*this, "W5fb050e_Edit"};
    TextField zF0_Edit{*this, "zF0_Edit"};
    TextField zG0_Edit{*this, "zG0_Edit"};
    TextField zH0_Edit{*this, "zH0_Edit"};
    TextField w6L180_Edit{*this, "w6L180_Edit"};
    TextField w6L90_Edit{*this, "w6L90_Edit"};
    TextField w6e025_Edit{*this, "w6e025_Edit"};
    TextField w6010_Edit{*this, "w6010_Edit"};
    TextField W6fb050e_Edit{*this, "W6fb050e_Edit"};
    TextField zF180_Edit{*this, "zF180_Edit"};
    TextField zG180_Edit{*this, "zG180_Edit"};
    TextField zH180_Edit{*this, "zH180_Edit"};
    TextField w7L90_Edit{*this, "w7L90_Edit"};
    TextField w7L0_Edit{*this, "w7L0_Edit"};
    TextField w7e010_Edit{*this, "w7e010_Edit"};
    TextField e900501_Edit{*this, "e900501_Edit"};
    TextField zF90_Edit{*this, "zF90_Edit"};
    TextField zG90_Edit{*this, "zG90_Edit"};
    TextField zH90_Edit{*this, "zH90_Edit"};
    TextField zI90_Edit{*this, "zI90_Edit"};

    // Canopies, pages "8-NAVES" and "9-NavesD"
    TextField Naves_b_Edit{*this, "Naves_b_Edit"};
    TextField Naves_b10_Edit{*this, "Naves_b10_Edit"};
    TextField Naves_d_Edit{*this, "Naves_d_Edit"};
    TextField Naves_d10_Edit{*this, "Naves_d10_Edit"};
    TextField NavesZoneA_Edit{*this, "NavesZoneA_Edit"};
    TextField NavesZoneB_Edit{*this, "NavesZoneB_Edit"};
    TextField NavesZoneC_Edit{*this, "NavesZoneC_Edit"};
    TextField DNaves_b_Edit{*this, "DNaves_b_Edit"};
    TextField DNaves_b10_Edit{*this, "DNaves_b10_Edit"};
    TextField DNaves_d_Edit{*this, "DNaves_d_Edit"};
    TextField DNaves_d10_Edit{*this, "DNaves_d10_Edit"};
    TextField DNaves_d05_Edit{*this, "DNaves_d05_Edit"};
    TextField DNavesZoneA_Edit{*this, "DNavesZoneA_Edit"};
    TextField DNavesZoneB_Edit{*this, "DNavesZoneB_Edit"};
    TextField DNavesZoneC_Edit{*this, "DNavesZoneC_Edit"};
    TextField DNavesZoneD_Edit{*this, "DNavesZoneD_Edit"};

private:
    // Pieces that several handlers share.
    void writeResultsHeaders();
    void writeFrameTableHeaders();
    void writeDefaultWallRow();
    void clearFrameTable();
    // Loads a data workbook by its bare name from the data folder into a
    // grid; FileError when it cannot be read (the grid then stays as it was).
    void loadDataTable(std::string_view fileName, Grid& grid);
    void selectScheme(int button); // the nine scheme buttons share it

    Prompts& prompts_;
    DataFolder& dataFolder_;
    TFrameForm* frameForm_ = nullptr;
    SideWindows sideWindows_;
    ScreenCapture* screenCapture_ = nullptr;
};

} // namespace zarvo
