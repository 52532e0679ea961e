#include "schemes/scheme_catalogue.h"

#include "schemes/blended_tables.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace zarvo::schemes {

const Scheme& schemeOf(SchemeId id) {
    for (const Scheme& scheme : SchemeCatalogue) {
        if (scheme.id == id) {
            return scheme;
        }
    }
    throw std::out_of_range("no scheme " + std::to_string(schemeIndexOf(id)));
}

const Scheme* schemeFor(std::string_view roofName, int windAngle) {
    for (const Scheme& scheme : SchemeCatalogue) {
        if (scheme.roofName == roofName && scheme.windAngle == windAngle) {
            return &scheme;
        }
    }
    return nullptr;
}

std::vector<std::string_view> roofNames() {
    std::vector<std::string_view> names;
    for (const Scheme& scheme : SchemeCatalogue) {
        if (std::find(names.begin(), names.end(), scheme.roofName) == names.end()) {
            names.push_back(scheme.roofName);
        }
    }
    return names;
}

const Scheme& schemeOfButton(int button) {
    if (button < 1 || button > static_cast<int>(SchemeCatalogue.size())) {
        throw std::out_of_range("no scheme button " + std::to_string(button));
    }
    return SchemeCatalogue[static_cast<std::size_t>(button - 1)];
}

const Scheme* schemeWithIndex(int schemeIndex) {
    const std::optional<SchemeId> id = schemeIdOf(schemeIndex);
    return id ? &schemeOf(*id) : nullptr;
}

std::vector<std::string> catalogueWorkbooks() {
    std::vector<std::string> files;
    const auto add = [&files](std::string_view file) {
        if (!file.empty() && std::find(files.begin(), files.end(), file) == files.end()) {
            files.emplace_back(file);
        }
    };
    for (const Scheme& scheme : SchemeCatalogue) {
        std::vector<std::string_view> tables{scheme.coefficientFile};
        tables.insert(tables.end(), scheme.variantFiles.begin(), scheme.variantFiles.end());
        for (const std::string_view table : tables) {
            add(table);
            if (scheme.kind == SchemeKind::Building && !table.empty()) {
                add(smallAreaTwin(table));
            }
        }
        add(scheme.forceFile);
    }
    return files;
}

std::vector<std::string> roofPageNames() {
    std::vector<std::string> pages;
    for (std::size_t i = 0; i < kSchemeCount; ++i) {
        pages.emplace_back(schemeOf(static_cast<SchemeId>(i)).roofPage);
    }
    return pages;
}

std::vector<std::string> facadePageNames() {
    std::vector<std::string> pages;
    for (const Scheme& scheme : SchemeCatalogue) {
        if (std::find(pages.begin(), pages.end(), scheme.facadePage) == pages.end()) {
            pages.emplace_back(scheme.facadePage);
        }
    }
    return pages;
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
    return scheme != nullptr && scheme->usesCell(cell);
}

} // namespace zarvo::schemes
