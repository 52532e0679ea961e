// Where a case gets its coefficient workbooks: the data folder of the
// window or of the command line, by the bare names the scheme catalogue
// gives.
#pragma once

#include "core/text_grid.h"
#include "schemes/coefficient_table.h"

#include <map>
#include <string>
#include <string_view>

namespace zarvo::cases {

class TableSource {
public:
    virtual ~TableSource() = default;
    // The first sheet's texts of a workbook; UserError with the program's
    // message when it cannot be read. The grid stays valid as long as the
    // source.
    virtual const TextGrid& table(std::string_view name) = 0;

    // The same workbook as numbers, parsed the first time it is asked for
    // and kept as long as the source.
    const schemes::CoefficientTable& coefficients(std::string_view name);

private:
    std::map<std::string, schemes::CoefficientTable, std::less<>> parsed_;
};

} // namespace zarvo::cases
