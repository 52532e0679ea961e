// The model of the frame comparison window: the line loads of the "Max" and
// "Min" internal pressure runs side by side.
#pragma once

#include "app/frame_names.h"
#include "core/components.h"
#include "core/form.h"
#include "core/prompts.h"

namespace zarvo {

class MainWindowModel;

class FrameWindowModel : public Form {
public:
    explicit FrameWindowModel(Prompts& prompts);

    void linkMainWindow(MainWindowModel& mainModel) { mainModel_ = &mainModel; }

    void start();      // writes the headers
    void clearTable(); // "Изчистване   таблица"
    void exit();       // "Изход"
    void save();       // "Запис на     резултати"

    // Empties every cell, then writes the headers again (every scheme
    // selection and clearTable).
    void resetTable();

    TextField maxCaption{*this, frame_names::maxCaption, "Max(cpi=-0.3)"};
    TextField minCaption{*this, frame_names::minCaption, "Min (cpi=+0.2)"};
    Grid comparisonTable{*this, frame_names::comparisonTable, 6, 12, 1, 2};

private:
    void writeHeaders();

    Prompts& prompts_;
    MainWindowModel* mainModel_ = nullptr;
};

} // namespace zarvo
