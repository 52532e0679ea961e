// The fields of the main window that sit on the notebook pages: for each
// page, the field of every spot of its sketch, by what the spot shows.
#pragma once

#include "app/main_window_model.h"
#include "drawings/shown_values.h"

#include <span>
#include <string_view>

namespace zarvo {

// A field of the main window, named by member so that a misspelt field does
// not compile.
using MainField = TextField MainWindowModel::*;

struct PageField {
    drawings::SpotKey key;
    MainField field;
};

// The fields of the page `pageName` ("1-W0" ... "9-NavesD", "Fasade0",
// "Fasade90", "NAVES"), one for each spot of the page's sketch, in the
// spots' order: a key the page shows twice (the flat roof's two e/4) has a
// field for each. Empty for a page without fields or an unknown name.
std::span<const PageField> pageFields(std::string_view pageName);

} // namespace zarvo
