#include "schemes/table_choice.h"

#include "schemes/blended_tables.h"

namespace zarvo::schemes {

std::optional<double> itemLoadedArea(int areaItem) {
    switch (areaItem) {
    case kCpe10Item:
        return kStandardLoadedArea;
    case kCpe1Item:
        return kSmallLoadedArea;
    default:
        return std::nullopt;
    }
}

std::optional<double> itemBlockage(int blockageItem) {
    switch (blockageItem) {
    case kNoBlockageItem:
        return 0.0;
    case kFullBlockageItem:
        return 1.0;
    default:
        return std::nullopt;
    }
}

TableChoice areaTableChoice(const Scheme& scheme, std::string_view file, int areaItem) {
    if (scheme.kind != SchemeKind::Building || areaItem == kCpe10Item) {
        return {std::string(file), {}, TableChoice::Blend::None};
    }
    if (areaItem == kCpe1Item) {
        return {smallAreaTwin(file), {}, TableChoice::Blend::None};
    }
    return {smallAreaTwin(file), std::string(file), TableChoice::Blend::LoadedArea};
}

TableChoice interpolationTableChoice(const Scheme& scheme, int minMaxItem, int blockageItem,
                                     int areaItem) {
    if (scheme.blockageEnabled() && blockageItem == kBlockageFieldItem) {
        return {std::string(scheme.variantFiles[kNoBlockageItem]),
                std::string(scheme.variantFiles[kFullBlockageItem]), TableChoice::Blend::Blockage};
    }
    const std::string_view file =
        variantFile(scheme.index(), minMaxItem, blockageItem).value_or(scheme.coefficientFile);
    return areaTableChoice(scheme, file, areaItem);
}

CoefficientTable blendTables(const TableChoice& choice, const CoefficientTable& first,
                             const CoefficientTable& second, double amount, Rounding rounding) {
    if (choice.blend == TableChoice::Blend::Blockage) {
        return blockageTable(first, second, amount, rounding);
    }
    return loadedAreaTable(first, second, amount, rounding);
}

} // namespace zarvo::schemes
