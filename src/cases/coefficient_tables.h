// The coefficient tables of a case's choices, for the case service and for
// the window, which shows them: which workbooks the loaded-area item, the
// variant and the blockage name, the table made from them, and the
// automatic interpolation over it with the pitch checks.
#pragma once

#include "calc/input.h"
#include "cases/case_input.h"
#include "cases/table_source.h"
#include "core/text_grid.h"
#include "schemes/coefficient_rows.h"
#include "schemes/roof_interpolation.h"
#include "schemes/scheme_catalogue.h"
#include "schemes/table_choice.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zarvo::cases {

// The loaded area and the blockage the case's choices stand for: 10 or 1 m²
// for "Cpe10" and "Cpe1", the field's area for "A ="; none for "fi max",
// 0 or 1, or the field's φ for "fi =".
calc::Input loadedAreaOf(const CaseInput& in);
std::optional<double> blockageOf(const CaseInput& in);

// The workbook `file` as the loaded-area item takes it (a building's cpe,1
// twin or a table for A m²), and the table the automatic interpolation
// reads for a "Min"/"Max" item.
schemes::TableChoice areaTable(const CaseInput& in, const schemes::Scheme& scheme,
                               std::string_view file);
schemes::TableChoice interpolationTable(const CaseInput& in, const schemes::Scheme& scheme,
                                        int variantItem);

// A table made from its workbooks: one as it stands, or two blended at the
// case's area or φ (read before the workbooks, so that a text that is no
// number stops first).
struct MadeTable {
    const schemes::CoefficientTable* shipped = nullptr; // a workbook's table as the source keeps it
    schemes::CoefficientTable blended;                  // or the table made from two
    std::string name;                                   // the workbook, or both joined by " + "
    std::string sizesFrom;                              // the workbook whose column widths it takes
    std::optional<double> area; // the loaded area a blend for an area was made for

    const schemes::CoefficientTable& table() const {
        return shipped != nullptr ? *shipped : blended;
    }
    const TextGrid& texts() const { return table().texts(); }
};
MadeTable makeTable(const CaseInput& in, const schemes::TableChoice& choice, TableSource& tables);

// "I.Автоматична интерполация" at alpha over `table`: the pitch checks of
// the scheme (none without one), then the bound rows and the coefficient
// row; returns the row's five coefficients. A failure leaves what was
// written before it.
std::array<double, schemes::kCoefficientCount>
interpolateAt(const schemes::Scheme* scheme, const schemes::CoefficientTable& table, double alpha,
              schemes::BoundRow& lower, schemes::BoundRow& upper, TextGrid& row, Rounding rounding);

} // namespace zarvo::cases
