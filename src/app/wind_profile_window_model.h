// The model of the wind-profile window: its own copy of the site inputs, the
// profile table from 150 m down to 0 m, and the chart's three series (the
// profile, the comparison profile and the picked heights).
#pragma once

#include "app/wind_profile_names.h"
#include "core/components.h"
#include "core/form.h"
#include "core/prompts.h"

namespace zarvo {

class MainWindowModel;

class WindProfileWindowModel : public Form {
public:
    WindProfileWindowModel(Prompts& prompts, const MainWindowModel& mainModel);

    // Writes the heights into column 0 and takes the main window's inputs.
    void start();
    // The main window's qb0, cseason, z0, vb0, kr, cdir and zmin texts, in
    // that order, then its category selector's item index; setting the index
    // fires no change event, so hand-edited z0 and zmin arrive unchanged.
    void copySiteInputs(const MainWindowModel& mainModel);

    void chooseTerrainCategory(); // the terrain table into this window's fields only
    void calculate();             // "Изчисли": the profile
    void markHeight();            // marks the current row's (qp, height) on the chart
    void clearChart(); // "Диаграма изчистване": empties the chart, not the grid
    void exit();       // "Изход": asks "Exit?"
    void save();       // "Запис": exports profileTable (wind_profile_save.cpp)

    TextField qb0Field{*this, wind_profile_names::qb0Field, "0.43"};
    TextField vb0Field{*this, wind_profile_names::vb0Field, "26.1"};
    TextField cdirField{*this, wind_profile_names::cdirField, "1"};
    TextField cseasonField{*this, wind_profile_names::cseasonField, "1"};
    ComboBox terrainCategoryChoice{
        *this, wind_profile_names::terrainCategoryChoice, {"0", "I", "II", "III", "IV"}, "IV"};
    TextField z0Field{*this, wind_profile_names::z0Field, "1"};
    TextField krField{*this, wind_profile_names::krField, "0.2343", false};
    TextField zminField{*this, wind_profile_names::zminField, "10"};
    TextField townLabel{*this, wind_profile_names::townLabel, "......."};

    CheckBox comparisonChoice{*this, wind_profile_names::comparisonChoice,
                              "Добави диаграма за сравнение"};

    // Columns: z [m], cr, Iv, qb, ce, qp [kN/m2]; row 0 is 150 m, row 75 0 m.
    // No header row: the captions are labels above the grid.
    Grid profileTable{*this, wind_profile_names::profileTable, 6, 76};

    Series profileSeries{*this, wind_profile_names::profileSeries}; // the profile, red
    Series pickedHeightsSeries{
        *this, wind_profile_names::pickedHeightsSeries}; // the picked heights, square markers
    Series comparisonSeries{*this,
                            wind_profile_names::comparisonSeries}; // the comparison profile, blue

private:
    Prompts& prompts_;
    const MainWindowModel& mainModel_;
};

} // namespace zarvo
