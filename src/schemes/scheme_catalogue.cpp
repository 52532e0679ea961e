#include "schemes/scheme_catalogue.h"

#include <stdexcept>
#include <string>

namespace zarvo::schemes {

const Scheme& schemeOfButton(int button) {
    if (button < 1 || button > static_cast<int>(SchemeCatalogue.size())) {
        throw std::out_of_range("no scheme button " + std::to_string(button));
    }
    return SchemeCatalogue[static_cast<std::size_t>(button - 1)];
}

const Scheme* schemeWithIndex(int schemeIndex) {
    for (const Scheme& scheme : SchemeCatalogue) {
        if (scheme.index == schemeIndex) {
            return &scheme;
        }
    }
    return nullptr;
}

std::optional<std::string_view> variantFile(int schemeIndex, int minMaxItem, int blockageItem) {
    const Scheme* scheme = schemeWithIndex(schemeIndex);
    if (scheme == nullptr) {
        return std::nullopt;
    }
    int item = -1;
    switch (scheme->variantChoice) {
    case VariantChoice::None:
        return std::nullopt;
    case VariantChoice::MinMax:
        item = minMaxItem;
        break;
    case VariantChoice::Blockage:
        item = blockageItem;
        break;
    }
    if (item < 0 || item >= static_cast<int>(scheme->variantFiles.size())) {
        return std::nullopt;
    }
    const std::string_view file = scheme->variantFiles[static_cast<std::size_t>(item)];
    if (file.empty()) {
        return std::nullopt;
    }
    return file;
}

bool schemeUsesCell(int schemeIndex, std::size_t cell) {
    const Scheme* scheme = schemeWithIndex(schemeIndex);
    return scheme != nullptr && cell >= 1 && cell <= scheme->usedCells;
}

} // namespace zarvo::schemes
