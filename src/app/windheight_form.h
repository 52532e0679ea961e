// The model of the wind-profile window: its own copy of the site inputs, the
// profile table from 150 m down to 0 m, and the chart's three series (the
// profile, the comparison profile and the picked heights).
#pragma once

#include "core/components.h"
#include "core/form.h"
#include "core/prompts.h"

namespace zarvo {

class TForm1;

class TWindHeightForm : public Form {
public:
    TWindHeightForm(Prompts& prompts, const TForm1& mainForm);

    // Writes the heights into column 0 and takes the main window's inputs.
    void FormCreate();
    // The main window's qb0, cseason, z0, vb0, kr, cdir and zmin texts, in
    // that order, then its category selector's item index; setting the index
    // fires no change event, so hand-edited z0 and zmin arrive unchanged.
    void copySiteInputs(const TForm1& mainForm);

    void ComboBox1Change(); // the terrain table into this window's fields only
    void BitBtn4Click();    // "Изчисли": the profile
    void StringGridClick(); // marks the current row's (qp, height) on the chart
    void BitBtn7Click(); // "Диаграма изчистване": empties the chart, not the grid
    void BitBtn5Click(); // "Изход": asks "Exit?"
    void Save_BitBtnClick(); // "Запис": exports StringGrid (windheight_save.cpp)

    TextField qb0_Edit{*this, "qb0_Edit", "0.43"};
    TextField vb0_Edit{*this, "vb0_Edit", "26.1"};
    TextField cdir_Edit{*this, "cdir_Edit", "1"};
    TextField cseason_Edit{*this, "cseason_Edit", "1"};
    ComboBox ComboBox1{*this, "ComboBox1", {"0", "I", "II", "III", "IV"}, "IV"};
    TextField z0_Edit{*this, "z0_Edit", "1"};
    TextField kr_Edit{*this, "kr_Edit", "0.2343", false};
    TextField zmin_Edit{*this, "zmin_Edit", "10"};
    TextField CityLabel{*this, "CityLabel", "......."};

    CheckBox CheckBox1{*this, "CheckBox1", "Добави диаграма за сравнение"};

    // Columns: z [m], cr, Iv, qb, ce, qp [kN/m2]; row 0 is 150 m, row 75 0 m.
    // No header row: the captions are labels above the grid.
    Grid StringGrid{*this, "StringGrid", 6, 76};

    Series Series1{*this, "Series1"}; // the profile, red
    Series Series2{*this, "Series2"}; // the picked heights, square markers
    Series Series3{*this, "Series3"}; // the comparison profile, blue

private:
    Prompts& prompts_;
    const TForm1& mainForm_;
};

} // namespace zarvo
