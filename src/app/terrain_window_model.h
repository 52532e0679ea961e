// The model of the terrain picker: one sketch per terrain category; a click
// on a sketch chooses that category in the main window.
#pragma once

#include "app/terrain_names.h"
#include "core/form.h"

namespace zarvo {

class MainWindowModel;

class TerrainWindowModel : public Form {
public:
    explicit TerrainWindowModel(MainWindowModel& mainModel)
        : Form(terrain_names::window), mainModel_(mainModel) {}

    void chooseCategory0();   // category 0
    void chooseCategoryI();   // category I
    void chooseCategoryII();  // category II
    void chooseCategoryIII(); // category III
    void chooseCategoryIV();  // category IV

private:
    // Selects the category in the main window's selector, writes its z0, kr
    // and zmin texts there (setting the index fires no change event) and
    // closes the picker.
    void chooseCategory(int index);

    MainWindowModel& mainModel_;
};

} // namespace zarvo
