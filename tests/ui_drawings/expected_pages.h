// The fields that each page of the two notebooks must carry, written from the
// description of the main window: a zone pressure names the zone letter it
// sits in, a distance sits on a dimension line.
#pragma once

#include <string_view>
#include <vector>

namespace zarvo::ui::test {

// The "zone" of a pressure that acts on the whole roof (a canopy's cf * qp).
inline constexpr char kWholeRoof = '*';

struct ExpectedField {
    std::string_view name;
    char zone; // the zone letter of a pressure; 0 for a distance
};

struct ExpectedPage {
    std::string_view name;
    double width;
    double height;
    std::string_view zones; // the letters of the zones drawn on the page
    std::vector<ExpectedField> fields;
};

const std::vector<ExpectedPage>& expectedPages();

} // namespace zarvo::ui::test
