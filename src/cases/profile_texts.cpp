#include "cases/profile_texts.h"

#include "cases/case_result.h"

namespace zarvo::cases {

std::array<std::string, 5> profileRowTexts(const sitewind::ProfileRow& row, Rounding rounding) {
    const auto text = [rounding](double value) {
        return shownText(value, Shown::Result, rounding);
    };
    return {text(row.cr), text(row.Iv), text(row.qb), text(row.ce), text(row.qp)};
}

} // namespace zarvo::cases
