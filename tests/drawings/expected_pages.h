// The fields that each page of the two notebooks must carry, written from the
// description of the main window: a zone pressure sits in the zone of its
// letter, a distance on a dimension line.
#pragma once

#include "drawings/shown_values.h"

#include <string_view>
#include <vector>

namespace zarvo::drawings::test {

struct ExpectedPage {
    std::string_view name;
    double width;
    double height;
    std::string_view zones;      // the letters of the zones drawn on the page
    std::vector<SpotKey> fields; // what each field shows
};

const std::vector<ExpectedPage>& expectedPages();

} // namespace zarvo::drawings::test
