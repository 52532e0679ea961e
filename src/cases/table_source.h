// Where a case gets its coefficient workbooks: the data folder of the
// window or of the command line, by the bare names the scheme catalogue
// gives.
#pragma once

#include "core/text_grid.h"

#include <string_view>

namespace zarvo::cases {

class TableSource {
public:
    virtual ~TableSource() = default;
    // The first sheet's texts of a workbook; UserError with the program's
    // message when it cannot be read. The grid stays valid as long as the
    // source.
    virtual const TextGrid& table(std::string_view name) = 0;
};

} // namespace zarvo::cases
