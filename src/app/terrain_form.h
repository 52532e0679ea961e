// The model of the terrain picker: one sketch per terrain category; a click
// on a sketch chooses that category in the main window.
#pragma once

#include "core/form.h"

namespace zarvo {

class TForm1;

class TTerrain_Form : public Form {
public:
    explicit TTerrain_Form(TForm1& mainForm) : Form("TTerrain_Form"), mainForm_(mainForm) {}

    void Image2Click();  // category 0
    void Image4Click();  // category I
    void Image6Click();  // category II
    void Image9Click();  // category III
    void Image10Click(); // category IV

private:
    // Selects the category in the main window's selector, writes its z0, kr
    // and zmin texts there (setting the index fires no change event) and
    // closes the picker.
    void chooseCategory(int index);

    TForm1& mainForm_;
};

} // namespace zarvo
