// The model of the city window: the thirty-one towns with their basic wind;
// a double click copies the current row's vb,0, qb,0 and town name into the
// main window.
#pragma once

#include "core/components.h"
#include "core/form.h"

namespace zarvo {

class TForm1;

class TForm2 : public Form {
public:
    explicit TForm2(TForm1& mainForm) : Form("TForm2"), mainForm_(mainForm) {}

    void FormCreate();          // fills the table, once
    void StringGrid1DblClick(); // acts on the current row, not the one under the pointer

    // Header row "No", "Град", "vb,0", "qb,0"; rows 1-31 the towns.
    Grid StringGrid1{*this, "StringGrid1", 4, 32, 1, 1};

private:
    TForm1& mainForm_;
};

} // namespace zarvo
