#include "cases/coefficient_tables.h"

#include "core/numbers.h"
#include "schemes/coefficient_rows.h"
#include "schemes/pitch_limits.h"

namespace zarvo::cases {

calc::Input loadedAreaOf(const CaseInput& in) {
    if (const auto area = schemes::itemLoadedArea(in.areaItem)) {
        return *area;
    }
    return calc::readInput(in.loadedArea);
}

std::optional<double> blockageOf(const CaseInput& in) {
    if (in.blockageItem == schemes::kBlockageFieldItem) {
        return parseNumber(in.blockage);
    }
    return schemes::itemBlockage(in.blockageItem);
}

schemes::TableChoice areaTable(const CaseInput& in, const schemes::Scheme& scheme,
                               std::string_view file) {
    return schemes::areaTableChoice(scheme, file, in.areaItem);
}

schemes::TableChoice interpolationTable(const CaseInput& in, const schemes::Scheme& scheme,
                                        int variantItem) {
    return schemes::interpolationTableChoice(scheme, variantItem, in.blockageItem, in.areaItem);
}

MadeTable makeTable(const CaseInput& in, const schemes::TableChoice& choice, TableSource& tables) {
    using Blend = schemes::TableChoice::Blend;
    MadeTable made;
    made.sizesFrom = choice.file;
    if (choice.blend == Blend::None) {
        made.name = choice.file;
        made.shipped = &tables.coefficients(choice.file);
        return made;
    }
    const double amount =
        choice.blend == Blend::Blockage ? *blockageOf(in) : loadedAreaOf(in).value();
    made.name = choice.file + " + " + choice.second;
    made.blended = schemes::blendTables(choice, tables.coefficients(choice.file),
                                        tables.coefficients(choice.second), amount, in.rounding);
    if (choice.blend == Blend::LoadedArea) {
        made.area = amount;
    }
    return made;
}

std::array<double, schemes::kCoefficientCount> interpolateAt(const schemes::Scheme* scheme,
                                                             const schemes::CoefficientTable& table,
                                                             double alpha, schemes::BoundRow& lower,
                                                             schemes::BoundRow& upper,
                                                             TextGrid& row, Rounding rounding) {
    if (scheme != nullptr) {
        schemes::checkInterpolationPitch(*scheme, table, alpha);
    }
    return schemes::interpolateRow(table, alpha, lower, upper, row, rounding);
}

const schemes::CoefficientTable& TableSource::coefficients(std::string_view name) {
    const auto known = parsed_.find(name);
    if (known != parsed_.end()) {
        return known->second;
    }
    // Read first: a workbook that cannot be read is asked for again next time.
    schemes::CoefficientTable parsed(table(name));
    return parsed_.emplace(std::string(name), std::move(parsed)).first->second;
}

} // namespace zarvo::cases
