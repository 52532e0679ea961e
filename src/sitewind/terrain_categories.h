// The five terrain categories with the texts their choice writes into the
// z0, kr and zmin fields. The texts are stored, never computed: kr keeps its
// four decimals ("0.1900"), z0 and zmin carry no trailing zeros.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace zarvo {

struct TerrainCategory {
    std::string_view name; // the selector's item text
    std::string_view z0;
    std::string_view kr;
    std::string_view zmin;
};

inline constexpr std::array<TerrainCategory, 5> TerrainCategories{{
    {"0", "0.003", "0.1560", "1"},
    {"I", "0.01", "0.1698", "1"},
    {"II", "0.05", "0.1900", "2"},
    {"III", "0.3", "0.2154", "5"},
    {"IV", "1", "0.2343", "10"},
}};

// The category of a selector's item index; nothing for -1 or any index
// outside the table.
inline std::optional<TerrainCategory> terrainCategory(int itemIndex) {
    if (itemIndex < 0 || itemIndex >= static_cast<int>(TerrainCategories.size())) {
        return std::nullopt;
    }
    return TerrainCategories[static_cast<std::size_t>(itemIndex)];
}

} // namespace zarvo
