// The model of the conversion table window "Таблици": the velocity-pressure
// table read from "qb0-vb.xls" for the user's eyes, and the conversion of
// one value either way between qb0_Edit and vb0_Edit. Nothing it computes
// leaves the window.
#pragma once

#include "core/components.h"
#include "core/form.h"

namespace zarvo {

class DataFolder;

class TForm3 : public Form {
public:
    explicit TForm3(DataFolder& dataFolder) : Form("TForm3"), dataFolder_(dataFolder) {}

    // Takes the data folder from the setting "ZarvoP", then loads
    // "qb0-vb.xls" from it into VB0StringGrid; a file that cannot be read
    // raises FileError and the grid stays empty.
    void FormCreate();
    void CheckBox1Click(); // qb,0 -> vb,0, when the click leaves the box unchecked
    void CheckBox2Click(); // vb,0 -> qb,0, when the click leaves the box checked
    void BitBtn2Click();   // "Затвори"

    TextField qb0_Edit{*this, "qb0_Edit", "0.43"};
    // The direction of the last conversion.
    TextField Label28{*this, "Label28", "kN/m2 >>"};
    TextField vb0_Edit{*this, "vb0_Edit", "26.1"};
    CheckBox CheckBox1{*this, "CheckBox1", "kN/m2 >>m/s"};
    CheckBox CheckBox2{*this, "CheckBox2", "m/s>>kN/m2"};
    // Two header rows; takes the size of the sheet it is loaded from.
    Grid VB0StringGrid{*this, "VB0StringGrid", 3, 70, 0, 2};

private:
    DataFolder& dataFolder_;
};

} // namespace zarvo
