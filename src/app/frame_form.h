// The model of the frame comparison window: the line loads of the "Max" and
// "Min" internal pressure runs side by side.
#pragma once

#include "core/components.h"
#include "core/form.h"
#include "core/prompts.h"

namespace zarvo {

class TForm1;

class TFrameForm : public Form {
public:
    explicit TFrameForm(Prompts& prompts);

    void linkMainForm(TForm1& mainForm) { mainForm_ = &mainForm; }

    void FormCreate();       // writes the headers
    void BitBtn7Click();     // "Изчистване   таблица"
    void BitBtn5Click();     // "Изход"
    void Save_BitBtnClick(); // "Запис на     резултати"

    // Empties every cell, then writes the headers again (every scheme
    // selection and BitBtn7).
    void resetTable();

    TextField Label1{*this, "Label1", "Max(cpi=-0.3)"};
    TextField Label2{*this, "Label2", "Min (cpi=+0.2)"};
    Grid StringGrid10{*this, "StringGrid10", 6, 12, 1, 2};

private:
    void writeHeaders();

    Prompts& prompts_;
    TForm1* mainForm_ = nullptr;
};

} // namespace zarvo
