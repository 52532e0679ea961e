// The model of the city window: the thirty-one towns with their basic wind;
// a double click copies the current row's vb,0, qb,0 and town name into the
// main window.
#pragma once

#include "app/towns_names.h"
#include "core/components.h"
#include "core/form.h"

namespace zarvo {

class MainWindowModel;

class TownsWindowModel : public Form {
public:
    explicit TownsWindowModel(MainWindowModel& mainModel)
        : Form(towns_names::window), mainModel_(mainModel) {}

    void start();    // fills the table, once
    void takeTown(); // acts on the current row, not the one under the pointer

    // Header row "No", "Град", "vb,0", "qb,0"; rows 1-31 the towns.
    Grid townsGrid{*this, towns_names::townsGrid, 4, 32, 1, 1};

private:
    MainWindowModel& mainModel_;
};

} // namespace zarvo
